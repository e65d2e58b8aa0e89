#pragma once
// One HTML5 game of the banner list: a page packaged with the game or
// downloaded from the list's own host, with the digest the page must match.
// The member names are the list file's.
#include <string>

namespace game {

struct Html5GameData {
  bool isStreamming = false;  // true: packaged with the game, nothing to download
  std::string fileUrl;        // packaged: a path under the assets; downloaded: an absolute address
  std::string bannerUrl;      // the banner's picture; empty: none
  std::string bannerText;     // the caption, also the analytics event's suffix
  std::string sha256;         // lower-case hex; a downloaded page must match it
};

}  // namespace game
