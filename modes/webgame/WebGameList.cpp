/*
 * Reads a JSON list of web games into checked entries and records in skipped why something was
 * left out. An oversized text, broken JSON or a missing games array ends the reading with no
 * games; after that a bad entry costs only itself. A packaged page needs a relative path inside
 * the assets, a downloaded one must share the list's host and port and carry a digest.
 */
#include "modes/webgame/WebGameList.h"

#include <algorithm>
#include <cctype>

#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/text/Uri.h"

namespace game {
using namespace engine;

namespace {

// A field of another type reads as empty, so the emptiness checks in Read cover it too.
std::string WebListText(const JsonNode& node) { return node.IsString() ? node.Value() : ""; }

// Upper-case digits fail, which is why Read lowers the digest first. The cast is needed because
// std::isdigit is undefined for negative char values.
bool WebListIsHexDigest(const std::string& s) {
  return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

// Any ".." or "." segment, written plainly or percent-encoded, refuses the address.
bool WebListHasDotSegment(const std::string& path) {
  const std::string decoded = Uri::UnescapeDataString(path);
  size_t start = 0;
  while (start <= decoded.size()) {
    // Backslashes split as well: "a%2F..%5Cb" decodes to three parts with ".." in the middle. A
    // name such as "v1..2" passes, as only a whole part counts.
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

bool WebGameList::IsAllowedAddress(const std::string& url) {
  auto uri = Uri::TryParse(url);
  if (!uri || uri->host.empty() || !uri->userInfo.empty()) return false;
  return uri->scheme == "https" || (uri->scheme == "http" && WebListIsLoopback(uri->host));
}

WebGameList WebGameList::Read(const std::string& text, const std::string& listUrl) {
  WebGameList list;
  if (text.size() > kMaxListBytes) {
    list.skipped.push_back("the list is larger than " + std::to_string(kMaxListBytes) + " bytes");
    return list;
  }
  auto doc = Json::Parse(text);
  if (!doc) {
    list.skipped.push_back("not JSON: " + doc.error);
    return list;
  }
  const JsonNode games = (*doc)["games"];
  if (!games.IsArray()) {
    list.skipped.push_back("no list of games");
    return list;
  }
  const auto origin = Uri::TryParse(listUrl);
  for (size_t i = 0; i < games.Count(); ++i) {
    const JsonNode g = games.At(static_cast<long long>(i));
    const std::string at = "#" + std::to_string(i) + ": ";
    // The limit counts accepted games, so skipped entries use up no room. The first entry past it
    // is noted and the rest are not looked at.
    if (list.games.size() >= kMaxEntries) {
      list.skipped.push_back(at + "over " + std::to_string(kMaxEntries) + " games");
      break;
    }
    if (!g.IsObject()) {
      list.skipped.push_back(at + "not an object");
      continue;
    }
    Html5GameData d;
    // A missing or non-boolean flag makes the entry a downloaded one, which then needs a digest.
    d.isStreamming = g["isStreamming"].IsBool() && g["isStreamming"].AsBool();
    d.fileUrl = WebListText(g["fileUrl"]);
    d.bannerUrl = WebListText(g["bannerUrl"]);
    d.bannerText = WebListText(g["bannerText"]);
    d.sha256 = WebListText(g["sha256"]);
    std::transform(d.sha256.begin(), d.sha256.end(), d.sha256.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The 64 counts bytes, so a name in multi-byte UTF-8 characters may hold fewer letters.
    if (d.fileUrl.empty() || d.bannerText.empty() || d.bannerText.size() > 64) {
      list.skipped.push_back(at + "no page or no name");
      continue;
    }
    if (d.isStreamming) {
      if (!SafePath::IsSafeRelative(d.fileUrl) || WebListHasDotSegment(d.fileUrl)) {
        list.skipped.push_back(at + "a packaged page outside the assets");
        continue;
      }
    } else {
      // Tested per entry, so packaged games are still accepted from a list whose own address is
      // refused.
      if (!origin || !IsAllowedAddress(listUrl)) {
        list.skipped.push_back(at + "the list's own address is not one pages may come from");
        continue;
      }
      // A page address may be relative to the list's host.
      const std::string address =
          d.fileUrl.front() == '/' ? origin->scheme + "://" + origin->host +
                                         (origin->IsDefaultPort() ? "" : ":" + std::to_string(origin->port)) + d.fileUrl
                                   : d.fileUrl;
      const auto page = Uri::TryParse(address);
      const size_t pathAt = address.find('/', address.find("://") == std::string::npos ? 0 : address.find("://") + 3);
      if (!page || WebListHasDotSegment(pathAt == std::string::npos ? "" : address.substr(pathAt))) {
        list.skipped.push_back(at + "a page address with \"..\" or none at all");
        continue;
      }
      if (!IsAllowedAddress(address) || page->host != origin->host || page->port != origin->port) {
        list.skipped.push_back(at + "a page not on the list's host over https");
        continue;
      }
      if (!WebListIsHexDigest(d.sha256)) {
        list.skipped.push_back(at + "no SHA-256 to check the page against");
        continue;
      }
      // Stored in absolute form, so an entry given relative to the host can be downloaded without
      // the list's address.
      d.fileUrl = page->AbsoluteUri();
    }
    list.games.push_back(std::move(d));
  }
  return list;
}

// With two games of the same name the first wins. The pointer leads into games and holds only
// until that vector changes.
const Html5GameData* WebGameList::Find(const std::string& bannerText) const {
  for (const Html5GameData& g : games)
    if (g.bannerText == bannerText) return &g;
  return nullptr;
}

}  // namespace game
