#pragma once
// The HTML5 game list as its host serves it: a JSON array of game objects
// (an object's member values count the same, in order; any other value is
// no games). Unsafe entries are left out: a packaged page outside the
// assets, a downloaded one that is not on the list's host (or the game's
// backend) over https (plain http to this machine only, for tests), a path
// with "..", or a page without a SHA-256 to check. A text that is not JSON,
// or a child that is not an object, ends the read: the screen keeps what it
// showed.
#include <string>
#include <vector>

#include "online/ads/banners/Html5GameData.h"

namespace game {

class Html5GameList {
 public:
  static constexpr size_t kMaxListBytes = 256u << 10;
  static constexpr size_t kMaxEntries = 64;
  // Where a content host serves its list.
  static constexpr const char* kServedPath = "webgames/list.json";

  std::vector<Html5GameData> games;
  std::vector<std::string> skipped;  // why each left-out entry was
  bool complete = true;              // false: the read stopped, nothing to rebuild from

  // `listUrl`: where the list came from; relative addresses resolve against
  // its host. `otherOrigin`: one more host pages may come from ("" for none).
  static Html5GameList Read(const std::string& text, const std::string& listUrl, const std::string& otherOrigin = "");
  // https anywhere, http only to 127.0.0.1 or localhost.
  static bool IsAllowedAddress(const std::string& url);
  const Html5GameData* Find(const std::string& bannerText) const;
};

}  // namespace game
