/*
 * Builds a tiny web game page and the JSON list that offers such pages, all as in-memory files
 * paired with their paths. One page template serves every game, with only the title changing, and
 * the finished text is turned into bytes before it is hashed or handed out. The digests in the
 * list are computed from those same bytes, so an edit to the template updates page and digest
 * together.
 */
#include "app/tools/WebGameContent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/tools/ContentBuilder.h"

namespace content {

namespace {

using Json = nlohmann::ordered_json;

// A page of one button; each press is a "tap" call to the game, and the
// game's start and stop scripts find what they call.
std::string WebGamePage(const std::string& title) {
  return "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head>\n<body style=\"background:#1a1030;color:#ffd84c;font-family:sans-serif;text-align:center\">\n"
         "<h1>" +
         title +
         "</h1>\n<button id=\"hop\" style=\"font-size:48px\">HOP</button>\n<p id=\"score\">0</p>\n<script>\n"
         "var hops = 0, running = false;\n"
         "var vm = { runtime: { start: function () { running = true; }, stopAll: function () { running = false; } } "
         "};\n"
         "document.getElementById('hop').onclick = function () {\n"
         "  if (!running) return;\n"
         "  hops += 1;\n"
         "  document.getElementById('score').textContent = hops;\n"
         "  window.location.href = 'vexa://tap?hops=' + hops;\n"
         "};\n</script>\n</body></html>\n";
}

std::vector<uint8_t> WebGameBytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

std::vector<ContentFile> PackagedWebGameFiles() {
  return {{"webgames/pocket-hop/index.html", WebGameBytes(WebGamePage("Pockethop"))}};
}

std::vector<ContentFile> ServedWebGameFiles() {
  const std::vector<uint8_t> page = WebGameBytes(WebGamePage("Starhop"));
  // Only the title sets these bytes apart from page, and that is enough for the digest of page not
  // to match them.
  const std::vector<uint8_t> broken = WebGameBytes(WebGamePage("Brokenhop"));
  Json games = Json::array();
  games.push_back(Json{{"isStreamming", false},
                       {"fileUrl", "/webgames/star-hop/index.html"},
                       {"bannerUrl", ""},
                       {"bannerText", "Starhop"},
                       {"sha256", Sha256Hex(page)}});
  // Its digest is the good page's: the game refuses what it downloads.
  games.push_back(Json{{"isStreamming", false},
                       {"fileUrl", "/webgames/broken-hop/index.html"},
                       {"bannerUrl", ""},
                       {"bannerText", "Brokenhop"},
                       {"sha256", Sha256Hex(page)}});
  // A streamed entry carries no digest, and its path is the one PackagedWebGameFiles writes,
  // without a leading slash; the two must stay equal.
  games.push_back(Json{{"isStreamming", true},
                       {"fileUrl", "webgames/pocket-hop/index.html"},
                       {"bannerUrl", ""},
                       {"bannerText", "Pockethop"}});
  // Left out: another host, and a path out of the folder.
  games.push_back(Json{{"isStreamming", false},
                       {"fileUrl", "https://elsewhere.example/webgames/star-hop/index.html"},
                       {"bannerText", "Farhop"},
                       {"sha256", Sha256Hex(page)}});
  games.push_back(Json{{"isStreamming", false},
                       {"fileUrl", "/webgames/%2e%2e/secret.html"},
                       {"bannerText", "Sneakyhop"},
                       {"sha256", Sha256Hex(page)}});
  // The ordered JSON type keeps keys as inserted, so the same entries give the same text.
  const std::string list = games.dump(2) + "\n";
  return {{"webgames/star-hop/index.html", page},
          {"webgames/broken-hop/index.html", broken},
          {"webgames/list.json", WebGameBytes(list)}};
}

}  // namespace content
