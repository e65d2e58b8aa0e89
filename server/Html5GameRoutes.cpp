/*
 * Serves a fixed JSON list of games and the page of the one game held here. Register builds the
 * list text once, from the configured value or DefaultList, and both routes answer without
 * checking who asks. DefaultList and the page route both go through Page, so the digest in the
 * list matches the bytes that are sent.
 */
#include "server/Html5GameRoutes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/BackendServer.h"

namespace backend {

using engine::OrderedJson;

namespace {

constexpr const char* kHtml5ServedId = "sky-hop";

// One button a page; each press is a "tap" call to the game, and the game's
// start and stop scripts find what they call.
std::string Html5RoutePage(const std::string& title) {
  // The title goes into the HTML unescaped, so it must stay a fixed text such as the one Page
  // passes.
  return "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head>\n<body style=\"background:#102030;color:#7fe0ff;font-family:sans-serif;text-align:center\">\n"
         "<h1>" +
         title +
         "</h1>\n<button id=\"hop\" style=\"font-size:48px\">HOP</button>\n<script>\n"
         "var hops = 0, running = false;\n"
         "var vm = { runtime: { start: function () { running = true; }, stopAll: function () { running = false; } } "
         "};\n"
         "document.getElementById('hop').onclick = function () {\n"
         "  if (!running) return;\n"
         "  hops += 1;\n"
         "  window.location.href = 'vexa://tap?hops=' + hops;\n"
         "};\n</script>\n</body></html>\n";
}

}  // namespace

// The empty string is the sign for an unknown id, which the page route turns into a 404.
std::string Html5GameRoutes::Page(const std::string& id) {
  return id == kHtml5ServedId ? Html5RoutePage("Skyhop") : "";
}

// The digest is computed from the page itself, so editing the page needs no change here. The
// second entry carries no digest, and its page is not served by Page.
OrderedJson Html5GameRoutes::DefaultList() {
  const std::string served = std::string("/html5_games/") + kHtml5ServedId + "/index.html";
  return OrderedJson::array({OrderedJson{{"isStreamming", false},
                                         {"fileUrl", served},
                                         {"bannerUrl", std::string("/adsBanners/picture/") + kHtml5ServedId + "/icon"},
                                         {"bannerText", "Skyhop"},
                                         {"sha256", BackendServer::Digest(Page(kHtml5ServedId))}},
                             OrderedJson{{"isStreamming", true},
                                         {"fileUrl", "webgames/pocket-hop/index.html"},
                                         {"bannerUrl", "/adsBanners/picture/pocket-hop/icon"},
                                         {"bannerText", "Pockethop"}}});
}

void Html5GameRoutes::Register(httplib::Server& s, OrderedJson configured) {
  // Only null selects the built-in list; a configured empty array is sent as it is. The handler
  // keeps the finished text, so later changes to the configuration value have no effect.
  const std::string list = (configured.is_null() ? DefaultList() : configured).dump();
  s.Get(kListPath, [list](const httplib::Request&, httplib::Response& res) {
    res.status = 200;
    res.set_content(list, "application/json");
  });
  // The pattern limits ids to 1 to 40 lower-case letters, digits and hyphens. An id that fits but
  // is not served, such as pocket-hop, still reaches the handler and gets its 404.
  s.Get(R"(/html5_games/([a-z0-9-]{1,40})/index\.html)", [](const httplib::Request& req, httplib::Response& res) {
    const std::string page = Page(req.matches[1]);
    if (page.empty()) {
      res.status = 404;
      res.set_content("no such game", "text/plain");
      return;
    }
    res.status = 200;
    res.set_content(page, "text/html");
  });
}

}  // namespace backend
