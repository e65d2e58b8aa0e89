#pragma once
// The web-game list as the list's host serves it: {"games": [entry...]},
// each entry an object with the keys of Html5GameData. Bad entries are left
// out: a packaged page outside the assets, a downloaded one that is not on
// the list's own host over https (plain http to this machine only, for
// tests), a path with "..", or a page without a SHA-256 to check.
#include <string>
#include <vector>

#include "modes/webgame/Html5GameData.h"

namespace game {

class WebGameList {
 public:
  static constexpr size_t kMaxListBytes = 256u << 10;
  // Where a content host serves its list.
  static constexpr const char* kServedPath = "webgames/list.json";
  static constexpr size_t kMaxEntries = 64;

  std::vector<Html5GameData> games;
  std::vector<std::string> skipped;  // why each left-out entry was

  // `listUrl`: where the list came from; relative page addresses resolve against its host.
  static WebGameList Read(const std::string& text, const std::string& listUrl);
  // https anywhere, http only to 127.0.0.1 or localhost.
  static bool IsAllowedAddress(const std::string& url);
  const Html5GameData* Find(const std::string& bannerText) const;
};

}  // namespace game
