#pragma once
// What a content host (--content-host, rb_content_server's folder) serves
// the game: the song catalogue, the web games' list and the character
// manager with the characters to download.
#include <string>

namespace app {

struct ContentHost {
  static constexpr const char* kCataloguePath = "SongData/catalogue";
  static constexpr const char* kCharacterManagerPath = "characters/resourceManager";

  // The game's addresses on `host` (no trailing '/'); an address the
  // operators' configuration already gives stays theirs, the catalogue aside.
  static void Apply(const std::string& host);
};

}  // namespace app
