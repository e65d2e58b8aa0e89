/*
 * Decides on path text alone which files may be touched, so it works for files that do not exist
 * yet. One check judges a finished absolute path, the other builds a path from a relative name,
 * and both read the data folder anew on each call.
 */
#include "content/storage/CachePaths.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"

namespace game {

namespace fs = std::filesystem;

bool CachePaths::IsInsideDataFolder(const std::string& absolutePath) {
  const std::string rootText = engine::Application::persistentDataPath();
  if (rootText.empty() || absolutePath.empty()) return false;
  // File calls of the system end a name at a zero byte, so the path opened could differ from the
  // one checked.
  if (absolutePath.find('\0') != std::string::npos) return false;
  const fs::path root = fs::path(rootText).lexically_normal();
  const fs::path target = fs::path(absolutePath).lexically_normal();
  if (!target.is_absolute() && root.is_absolute()) return false;
  const fs::path rel = target.lexically_relative(root);
  if (rel.empty() || rel == ".") return false;
  // After normalising, ".." can only stand at the front. With root "/data/app", the target
  // "/data/app2/x" gives "../app2/x" and is refused, though a plain prefix test would accept it.
  return *rel.begin() != "..";
}

std::optional<std::string> CachePaths::UnderDataFolder(const std::string& relative) {
  std::string rest = relative;
  if (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  std::optional<std::string> joined = engine::SafePath::JoinRelative(engine::Application::persistentDataPath(), rest);
  if (!joined) engine::Debug::LogWarning("Refused a path outside the data folder: " + relative);
  return joined;
}

}  // namespace game
