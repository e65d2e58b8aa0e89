/*
 * Parses the text of a game list and checks it entry by entry into games that may be shown and
 * opened. Read does the work; the helpers above it resolve an address and refuse dot segments, and
 * IsAllowedAddress settles scheme and host for the list, its pictures and its pages alike. A bad
 * entry leaves its reason in `skipped` and the loop goes on, while an unusable text clears
 * `complete`, which a caller must test before using `games`.
 */
#include "online/ads/banners/Html5GameList.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/text/Uri.h"

namespace game {
using namespace engine;

namespace {

// A value of another type reads as empty, so Read's checks for empty fields cover it too.
std::string WebListText(const JsonNode& node) { return node.IsString() ? node.Value() : ""; }

// SHA-256 is 32 bytes, so 64 hex digits. Capitals fail here, which is why Read lowers the digest
// first.
bool WebListIsHexDigest(const std::string& s) {
  return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

// Any ".." or "." segment, written plainly or percent-encoded, refuses the address.
bool WebListHasDotSegment(const std::string& path) {
  const std::string decoded = Uri::UnescapeDataString(path);
  size_t start = 0;
  // A backslash parts segments like a slash. "/a/%2e%2e/b" decodes to "/a/../b" and gives "", "a",
  // then "..", which refuses it.
  while (start <= decoded.size()) {
    size_t end = decoded.find_first_of("/\\", start);
    if (end == std::string::npos) end = decoded.size();
    const std::string part = decoded.substr(start, end - start);
    if (part == ".." || part == ".") return true;
    start = end + 1;
  }
  return false;
}

bool WebListIsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost"; }

}  // namespace

bool Html5GameList::IsAllowedAddress(const std::string& url) {
  auto uri = Uri::TryParse(url);
  // User info is refused because in "name@host" the text before the @ can pass for the host.
  if (!uri || uri->host.empty() || !uri->userInfo.empty()) return false;
  return uri->scheme == "https" || (uri->scheme == "http" && WebListIsLoopback(uri->host));
}

namespace {

// An address relative to the list's host ("/games/a.html") made whole; none
// for one with a dot segment or that does not parse.
std::optional<Uri> WebListResolve(const std::string& address, const Uri& origin) {
  // The origin's port is written only when it is not the scheme's default. An address without a
  // leading slash is not joined to the origin and must parse by itself.
  const std::string whole = !address.empty() && address.front() == '/'
                                ? origin.scheme + "://" + origin.host +
                                      (origin.IsDefaultPort() ? "" : ":" + std::to_string(origin.port)) + address
                                : address;
  const size_t scheme = whole.find("://");
  const size_t pathAt = whole.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  if (WebListHasDotSegment(pathAt == std::string::npos ? "" : whole.substr(pathAt))) return std::nullopt;
  return Uri::TryParse(whole);
}

// The scheme is not compared; IsAllowedAddress decides on it.
bool WebListSameHost(const Uri& a, const std::optional<Uri>& b) { return b && a.host == b->host && a.port == b->port; }

}  // namespace

Html5GameList Html5GameList::Read(const std::string& text, const std::string& listUrl, const std::string& otherOrigin) {
  Html5GameList list;
  if (text.size() > kMaxListBytes) {
    list.skipped.push_back("the list is larger than " + std::to_string(kMaxListBytes) + " bytes");
    list.complete = false;
    return list;
  }
  auto doc = Json::Parse(text);
  if (!doc) {
    list.skipped.push_back("not JSON: " + doc.error);
    list.complete = false;
    return list;
  }
  const JsonNode& root = *doc;
  // A text, a number or nothing at all: a list of no games.
  if (!root.IsArray() && !root.IsObject()) return list;
  // Without an allowed list address there is no origin: packaged games can still be listed,
  // downloaded ones are skipped.
  const auto origin = IsAllowedAddress(listUrl) ? Uri::TryParse(listUrl) : std::nullopt;
  const auto other = IsAllowedAddress(otherOrigin) ? Uri::TryParse(otherOrigin) : std::nullopt;
  size_t i = 0;
  for (const JsonNode g : root) {
    const std::string at = "#" + std::to_string(i++) + ": ";
    if (!g.IsObject()) {
      list.skipped.push_back(at + "not an object");
      list.complete = false;
      return list;
    }
    // Counts games accepted so far, not entries read. The list stays complete, and one message
    // stands for all the rest.
    if (list.games.size() >= kMaxEntries) {
      list.skipped.push_back(at + "over " + std::to_string(kMaxEntries) + " games");
      break;
    }
    Html5GameData d;
    // Only a JSON true marks a packaged page; 1 or "true" goes through the stricter checks for
    // downloads.
    d.isStreamming = g["isStreamming"].IsBool() && g["isStreamming"].AsBool();
    d.fileUrl = WebListText(g["fileUrl"]);
    d.bannerUrl = WebListText(g["bannerUrl"]);
    d.bannerText = WebListText(g["bannerText"]);
    d.sha256 = WebListText(g["sha256"]);
    std::transform(d.sha256.begin(), d.sha256.end(), d.sha256.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (d.fileUrl.empty() || d.bannerText.size() > 64) {
      list.skipped.push_back(at + "no page, or a caption over 64 bytes");
      continue;
    }
    // A picture from anywhere but https (or this machine) is not fetched: the caption alone shows.
    if (!d.bannerUrl.empty()) {
      const auto picture = origin ? WebListResolve(d.bannerUrl, *origin) : Uri::TryParse(d.bannerUrl);
      d.bannerUrl = picture && IsAllowedAddress(picture->AbsoluteUri()) ? picture->AbsoluteUri() : "";
    }
    if (d.isStreamming) {
      if (!SafePath::IsSafeRelative(d.fileUrl) || WebListHasDotSegment(d.fileUrl)) {
        list.skipped.push_back(at + "a packaged page outside the assets");
        continue;
      }
    } else {
      if (!origin) {
        list.skipped.push_back(at + "the list's own address is not one pages may come from");
        continue;
      }
      const auto page = WebListResolve(d.fileUrl, *origin);
      if (!page) {
        list.skipped.push_back(at + "a page address with \"..\" or none at all");
        continue;
      }
      if (!IsAllowedAddress(page->AbsoluteUri()) ||
          !(WebListSameHost(*page, origin) || WebListSameHost(*page, other))) {
        list.skipped.push_back(at + "a page not on the list's host over https");
        continue;
      }
      if (!WebListIsHexDigest(d.sha256)) {
        list.skipped.push_back(at + "no SHA-256 to check the page against");
        continue;
      }
      // The absolute form is stored because the download and the cache path are both made from it.
      d.fileUrl = page->AbsoluteUri();
    }
    list.games.push_back(std::move(d));
  }
  return list;
}

// With equal captions the first game wins. The pointer leads into `games`, so it must not outlive
// the list or a change to it.
const Html5GameData* Html5GameList::Find(const std::string& bannerText) const {
  for (const Html5GameData& g : games)
    if (g.bannerText == bannerText) return &g;
  return nullptr;
}

}  // namespace game
