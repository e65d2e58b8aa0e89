/*
 * Builds addresses for packaged and local files, copies or moves files and folder trees, and asks
 * web servers whether an address answers. The tree operations finish before returning and recurse
 * folder by folder, passing the same exclusion list down. The web checks share one probe, return
 * at once and answer through a callback.
 */
#include "content/util/FileUtils.h"

#include <memory>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/log/Debug.h"
#include "engine/text/Str.h"
#include "engine/text/Uri.h"
#include "engine/web/WebRequest.h"

namespace game {
using namespace engine;

namespace {
// Null means no exclusions. The test sees the full source path, so a fragment can match a folder
// name above the file as well as the file name.
bool Excluded(const std::string& path, const std::vector<std::string>* exclusions) {
  if (!exclusions) return false;
  for (const std::string& fragment : *exclusions)
    if (Str::Contains(path, fragment)) return true;
  return false;
}

void RequireFolder(const std::string& folder) {
  if (!Directory::CreateDirectory(folder)) throw std::runtime_error("Could not create directory: " + folder);
}

// Shared by both public checks, which differ in time-out and logging. A bad address throws here,
// before any request is made, so the callback never runs in that case.
void Probe(const std::string& url, int timeoutMs, bool logFailure, std::function<void(bool)> done) {
  if (!UrlPolicy::IsWebUrl(url)) throw std::invalid_argument("Not a web address: " + url);
  auto request = WebRequest::Head(url, timeoutMs);
  // Everything is captured by value because the answer comes after this function has returned.
  request->SendWithCallback([url, logFailure, done = std::move(done)](WebRequest& r) {
    bool ok = r.result() == WebRequest::Result::Success;
    if (!ok && logFailure) Debug::LogError(url + " doesn't exist: " + r.error());
    if (done) done(ok);
  });
}
}  // namespace

// In a jar address the part before "!" names the archive and the rest the entry inside it. The
// relative path should not begin with "/", since the fixed text already ends in one.
std::string FileUtils::GetStreamingAssetUrl(const std::string& relativePath) {
  return "jar:file://" + Application::dataPath() + "!/assets/" + relativePath;
}

std::string FileUtils::ToFileUrl(const std::string& path) {
  if (Str::StartsWith(path, "file") || Str::StartsWith(path, "jar:file")) return path;
  return "file://" + path;
}

// Returns source paths, not targets. A tree with a.txt and sub/b.txt under "/src" gives
// "/src/a.txt", then "/src/sub/b.txt".
std::vector<std::string> FileUtils::CopyDirectory(const std::string& source, const std::string& destination,
                                                  const std::vector<std::string>* exclusions) {
  std::vector<std::string> copied;
  if (!Directory::Exists(source)) {
    Debug::LogError("Missing source directory: " + source);
    return copied;
  }
  // Created before the files are looked at, so a folder whose files are all excluded still
  // appears, empty, in the destination. The recursion also relies on it for each sub-folder.
  RequireFolder(destination);
  for (const std::string& file : Directory::GetFiles(source)) {
    if (Excluded(file, exclusions)) continue;
    const std::string target = Path::Combine(destination, Path::GetFileName(file));
    if (!File::Copy(file, target, true)) throw std::runtime_error("Could not copy " + file + " to " + target);
    copied.push_back(file);
  }
  for (const std::string& folder : Directory::GetDirectories(source)) {
    auto below = CopyDirectory(folder, Path::Combine(destination, Path::GetFileName(folder)), exclusions);
    copied.insert(copied.end(), below.begin(), below.end());
  }
  return copied;
}

// Walks the tree as CopyDirectory does but moves file by file. Only files leave the source: its
// folders stay behind, along with the excluded files. If a move throws, the tree is split between
// both places.
void FileUtils::MoveDirectory(const std::string& source, const std::string& destination,
                              const std::vector<std::string>* exclusions) {
  if (!Directory::Exists(source)) {
    Debug::LogError("Missing source directory: " + source);
    return;
  }
  RequireFolder(destination);
  for (const std::string& file : Directory::GetFiles(source)) {
    if (Excluded(file, exclusions)) continue;
    const std::string target = Path::Combine(destination, Path::GetFileName(file));
    if (!File::Move(file, target)) throw std::runtime_error("Could not move " + file + " to " + target);
  }
  for (const std::string& folder : Directory::GetDirectories(source))
    MoveDirectory(folder, Path::Combine(destination, Path::GetFileName(folder)), exclusions);
}

void FileUtils::CopyFile(const std::string& source, const std::string& destination) {
  if (!File::Exists(source)) {
    Debug::LogError("Source file does not exist: " + source);
    return;
  }
  if (!File::Copy(source, destination, true))
    throw std::runtime_error("Could not copy " + source + " to " + destination);
}

void FileUtils::MoveFile(const std::string& source, const std::string& destination) {
  if (!File::Exists(source)) {
    Debug::LogError("File not found: " + source);
    return;
  }
  if (!File::Move(source, destination)) throw std::runtime_error("Could not move " + source + " to " + destination);
}

// The order of the list is the priority, so put the preferred location first.
std::string FileUtils::FindFirstExistingFile(const std::vector<std::string>& paths) {
  for (const std::string& p : paths)
    if (File::Exists(p)) return p;
  return "";
}

void FileUtils::UrlExists(const std::string& url, std::function<void(bool)> onResult) {
  Probe(url, 1200, true, std::move(onResult));
}

// Passes 0 for the time-out, which selects the default one, and keeps silent because a missing
// address is an ordinary answer here.
void FileUtils::CheckUrlExists(const std::string& url, std::function<void(bool)> callback) {
  Probe(url, 0, false, std::move(callback));
}

}  // namespace game
