#include "engine/web/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>

namespace engine {

namespace fs = std::filesystem;

namespace {
std::mutex& RootsMutex() {
  static std::mutex m;
  return m;
}
WebAddress::RootsProvider& Provider() {
  static WebAddress::RootsProvider p;
  return p;
}
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}
}  // namespace

void WebAddress::SetLocalRoots(RootsProvider provider) {
  std::lock_guard<std::mutex> lock(RootsMutex());
  Provider() = std::move(provider);
}

std::vector<std::string> WebAddress::LocalRoots() {
  RootsProvider p;
  {
    std::lock_guard<std::mutex> lock(RootsMutex());
    p = Provider();
  }
  return p ? p() : std::vector<std::string>{};
}

std::string WebAddress::MapPackageAddress(const std::string& url) {
  if (!StartsWithNoCase(url, "jar:file://")) return {};
  const std::string marker = "!/assets/";
  auto at = url.find(marker);
  if (at == std::string::npos) return {};
  auto roots = LocalRoots();
  // The package's assets folder is the installed assets folder (the second root).
  if (roots.size() < 2 || roots[1].empty()) return {};
  return (fs::path(roots[1]) / url.substr(at + marker.size())).string();
}

bool WebAddress::IsUnderRoots(const std::string& path, std::string* canonical) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(path), ec);
  if (ec || path.empty()) return false;
  for (const auto& root : LocalRoots()) {
    if (root.empty()) continue;
    fs::path r = fs::weakly_canonical(fs::path(root), ec);
    if (ec) continue;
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
  std::string path;
  if (StartsWithNoCase(url, "jar:file://")) {
    path = MapPackageAddress(url);
    if (path.empty()) return refuse("Unsupported package address");
  } else if (StartsWithNoCase(url, "file://")) {
    path = url.substr(7);
    if (StartsWithNoCase(path, "localhost/")) path = path.substr(9);
  } else {
    return refuse("Unsupported URL scheme");
  }
  std::string canonical;
  if (!IsUnderRoots(path, &canonical)) return refuse("Local address outside the data folders");
  a.kind = Kind::LocalFile;
  a.path = canonical;
  return a;
}

}  // namespace engine
