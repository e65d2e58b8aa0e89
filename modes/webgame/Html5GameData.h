#pragma once
// One web game of the list: a page packaged with the game or downloaded
// from the list's own host, with the digest the page must match.
#include <string>

namespace game {

struct Html5GameData {
  bool isStreamming = false;  // true: packaged with the game
  std::string fileUrl;        // packaged: a path under the assets; downloaded: an absolute address
  std::string bannerUrl;
  std::string bannerText;
  std::string sha256;  // lower-case hex; a downloaded page must match it
};

}  // namespace game
