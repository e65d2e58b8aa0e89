#pragma once
// What a content host (--content-host, rb_content_server's folder) serves
// the game: the song catalogue, the web games' list, the character
// manager with the characters to download and the health bar and touch
// effect collections with the looks to download.
#include <string>

namespace app {

struct ContentHost {
  static constexpr const char* kCataloguePath = "SongData/catalogue";
  static constexpr const char* kCharacterManagerPath = "characters/resourceManager";
  static constexpr const char* kHealthBarCollectionPath =
      "HealthBarResourceCollection/5.4/com.rhythmbattle.game/Android/HealthBarResourceCollection";
  static constexpr const char* kTouchEffectCollectionPath =
      "TouchEffectResourceCollection/5.4/com.rhythmbattle.game/Android/TouchEffectResourceCollection";

  // The game's addresses on `host` (no trailing '/'); an address the
  // operators' configuration already gives stays theirs, the catalogue aside.
  static void Apply(const std::string& host);
};

}  // namespace app
