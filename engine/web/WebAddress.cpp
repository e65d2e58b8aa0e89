/*
 * Sorts a URL into network, local file or refused. Parse rejects malformed text, passes http and
 * https through, and sends whatever else MapFileUrl can turn into a path to IsUnderRoots, which
 * compares it with the folders from LocalRoots.
 */
#include "engine/web/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/app/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}
}  // namespace

std::vector<std::string> WebAddress::LocalRoots() {
  std::vector<std::string> roots = {Application::persistentDataPath(), Application::streamingAssetsPath()};
  // Without this check an empty data path would add "/assets" at the top of the file system.
  if (!Application::dataPath().empty()) roots.push_back(Application::dataPath() + "/assets");
  return roots;
}

bool WebAddress::IsUnderRoots(const std::string& path, std::string* canonical) {
  std::error_code ec;
  // Links and ".." are resolved before comparing, and the path need not exist in full.
  fs::path p = fs::weakly_canonical(fs::path(path), ec);
  if (ec || path.empty()) return false;
  for (const auto& root : LocalRoots()) {
    if (root.empty()) continue;
    fs::path r = fs::weakly_canonical(fs::path(root), ec);
    if (ec) continue;
    // With root /data/app, /data/app/a.png gives "a.png" and passes, while /data/app2/a.png gives
    // "../app2/a.png" and fails, though a plain prefix test would take it.
    auto rel = p.lexically_relative(r);
    if (!rel.empty() && *rel.begin() != ".." && !rel.is_absolute()) {
      if (canonical) *canonical = p.string();
      return true;
    }
  }
  return false;
}

WebAddress WebAddress::Parse(const std::string& url) {
  WebAddress a;
  a.url = url;
  auto refuse = [&](std::string why) {
    a.kind = Kind::Refused;
    a.error = std::move(why);
    return a;
  };
  if (url.find_first_of("\r\n") != std::string::npos || url.find('\0') != std::string::npos)
    return refuse("Malformed URL");
  for (const char* scheme : {"http://", "https://"}) {
    if (StartsWithNoCase(url, scheme)) {
      std::string rest = url.substr(std::string(scheme).size());
      if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return refuse("Malformed URL");
      a.kind = Kind::Network;
      return a;
    }
  }
  auto path = Application::MapFileUrl(url);
  if (!path) {
    return refuse(url.rfind("jar:file://", 0) == 0 ? "Unsupported package address" : "Unsupported URL scheme");
  }
  std::string canonical;
  if (!IsUnderRoots(*path, &canonical)) return refuse("Local address outside the data folders");
  a.kind = Kind::LocalFile;
  // The path is stored in the resolved form that was compared, not as the URL spelled it.
  a.path = canonical;
  return a;
}

}  // namespace engine
