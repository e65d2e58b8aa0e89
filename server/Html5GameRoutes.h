#pragma once
// rb_backend's HTML5 game list ("/html5_games.json", a JSON array of games
// as the game's banner list reads it) and the pages of the games it serves
// itself ("/html5_games/ID/index.html"). The operators' list comes from the
// seed's "html5_games"; without one the built-in list names a page served
// here, with its SHA-256, and a game packaged with the app. Anyone may ask:
// nothing here is a player's.
#include <string>

#include "engine/json/JsonNode.h"

namespace httplib {
class Server;
}

namespace backend {

class Html5GameRoutes {
 public:
  static constexpr const char* kListPath = "/html5_games.json";

  // `configured`: the operators' list; null for the built-in one.
  static void Register(httplib::Server& server, engine::OrderedJson configured);
  static engine::OrderedJson DefaultList();
  // The page of a game served here, by its id; "" for an id not served.
  static std::string Page(const std::string& id);
};

}  // namespace backend
