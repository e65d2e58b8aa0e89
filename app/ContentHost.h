#pragma once
// What a content host (--content-host, rb_content_server's folder) serves
// the game: the song catalogue, the web games' list, the character
// manager with the characters to download and the collections of every
// kind of look (note themes, health bars, touch effects, combo texts,
// count-ins) with the looks to download.
#include <string>

namespace app {

struct ContentHost {
  static constexpr const char* kCataloguePath = "SongData/catalogue";
  static constexpr const char* kCharacterManagerPath = "characters/resourceManager";
  static constexpr const char* kHealthBarCollectionPath =
      "HealthBarResourceCollection/5.4/com.rhythmbattle.game/Android/HealthBarResourceCollection";
  static constexpr const char* kTouchEffectCollectionPath =
      "TouchEffectResourceCollection/5.4/com.rhythmbattle.game/Android/TouchEffectResourceCollection";
  static constexpr const char* kNoteThemeCollectionPath =
      "ListNoteResourceCollection/5.4/com.rhythmbattle.game/Android/ListNoteResourceCollection";
  static constexpr const char* kComboTextCollectionPath =
      "ComboTextResourceCollection/1.0/com.rhythmbattle.game/Android/ComboTextResourceCollection";
  static constexpr const char* kCountInCollectionPath =
      "CountDownStartGameResourceCollection/5.4/com.rhythmbattle.game/Android/CountDownStartGameResourceCollection";

  // The game's addresses on `host` (no trailing '/'); an address the
  // operators' configuration already gives stays theirs, the catalogue aside.
  static void Apply(const std::string& host);
};

}  // namespace app
