/*
 * Decides whether a video address may be opened and answers from a table what it holds. CheckUrl
 * goes from the plain text to the scheme and, for file addresses, on to the decoded path and the
 * allowed folders. Lookup checks nothing itself, so callers run CheckUrl first, as VideoPlayer
 * does. Folders and scripts share one Registry, which ResetForTests replaces whole.
 */
#include "engine/video/VideoSources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/app/Application.h"

namespace engine {

namespace {

struct Registry {
  std::vector<std::string> folders;
  std::unordered_map<std::string, VideoUrlScript> scripts;
  VideoUrlScript fallback;
};

// Built on first use, so it is ready even for calls made while other statics are being
// initialised.
Registry& Reg() {
  static Registry r;
  return r;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Decodes %XX so "%2e%2e" cannot slip a ".." past the folder check.
std::optional<std::string> PercentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Two hex digits must follow: "%2" at the end of the text fails, "%2e" there passes.
    if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
      return std::nullopt;
    out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
    // With the loop's own step this passes the whole escape. Decoded text is not decoded again:
    // "%252e" gives "%2e".
    i += 2;
  }
  return out;
}

// Compares whole path parts, not leading characters. With root /data, /data/a.mp4 gives "a.mp4"
// and is inside; /database/a.mp4 gives "../database/a.mp4" and is not; the root itself gives "."
// and is refused too.
bool Inside(const std::filesystem::path& p, const std::filesystem::path& root) {
  auto r = root.lexically_normal();
  auto rel = p.lexically_normal().lexically_relative(r);
  if (rel.empty()) return false;
  auto first = *rel.begin();
  return first != ".." && first != "." && !rel.is_absolute();
}

}  // namespace

int VideoSources::clipPrepareFrames = 1;

std::string VideoSources::CheckUrl(const std::string& url) {
  if (url.empty()) return "no video address";
  // Tested before any message quotes the address, so the returned reasons carry no control
  // characters from it.
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return "control characters in video address";
  auto colon = url.find("://");
  if (colon == std::string::npos) return "video address without a scheme: " + url;
  std::string scheme = Lower(url.substr(0, colon));
  std::string rest = url.substr(colon + 3);
  if (scheme == "http" || scheme == "https") {
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty()) return "video address without a host: " + url;
    return "";
  }
  if (scheme != "file") return "unsupported video address scheme '" + scheme + "'";
  // The query is cut off before decoding, so an escaped "?" (%3f) stays part of the file name.
  auto decoded = PercentDecode(rest.substr(0, rest.find_first_of("?#")));
  if (!decoded) return "malformed video address: " + url;
  // file:///abs/path or file://localhost/abs/path
  std::string path = *decoded;
  // Drops the nine letters of the host and keeps the slash: "localhost/v/a.mp4" becomes
  // "/v/a.mp4".
  if (path.rfind("localhost/", 0) == 0) path = path.substr(9);
  if (path.empty() || path[0] != '/') return "video file address must be absolute: " + url;
  std::filesystem::path p(path);
  // Refuses any "..", even one that would lead back inside, such as /data/x/../a.mp4.
  for (const auto& part : p)
    if (part == "..") return "video file address leaves the data folders: " + url;
  std::vector<std::string> folders = Reg().folders;
  if (folders.empty())
    folders = {Application::persistentDataPath(), Application::streamingAssetsPath(), Application::dataPath()};
  for (const std::string& folder : folders)
    if (!folder.empty() && Inside(p, folder)) return "";
  return "video file address outside the data folders: " + url;
}

void VideoSources::SetAllowedFolders(std::vector<std::string> folders) { Reg().folders = std::move(folders); }
const std::vector<std::string>& VideoSources::allowedFolders() { return Reg().folders; }

void VideoSources::Script(const std::string& url, VideoUrlScript script) { Reg().scripts[url] = std::move(script); }
void VideoSources::ScriptDefault(VideoUrlScript script) { Reg().fallback = std::move(script); }

VideoUrlScript VideoSources::Lookup(const std::string& url) {
  // Matches the exact text of the address: a different letter case or an added query finds the
  // fallback instead.
  auto it = Reg().scripts.find(url);
  return it != Reg().scripts.end() ? it->second : Reg().fallback;
}

void VideoSources::ResetForTests() {
  Reg() = Registry{};
  clipPrepareFrames = 1;
}

}  // namespace engine
