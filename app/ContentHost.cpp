/*
 * Fills the download addresses in GameConfig by joining one host with fixed paths.
 */
#include "app/ContentHost.h"

#include "base/config/GameConfig.h"
#include "online/ads/banners/Html5GameList.h"

namespace app {

void ContentHost::Apply(const std::string& host) {
  // Without this return an empty host would turn the addresses into bare paths such as
  // /SongData/catalogue.
  if (host.empty()) return;
  game::GameConfig::SONG_DATA_URL = host + "/" + kCataloguePath;
  // From here on only empty addresses are filled, so a second call with another host moves the
  // catalogue alone, while those filled by the first call keep the earlier host.
  if (game::GameConfig::HTML5_GAME_URL.empty())
    game::GameConfig::HTML5_GAME_URL = host + "/" + game::Html5GameList::kServedPath;
  if (game::GameConfig::CHARACTER_CLOUD_URL.empty())
    game::GameConfig::CHARACTER_CLOUD_URL = host + "/" + kCharacterManagerPath;
  if (game::GameConfig::HEALTHBAR_CLOUD_URL.empty())
    game::GameConfig::HEALTHBAR_CLOUD_URL = host + "/" + kHealthBarCollectionPath;
  if (game::GameConfig::TOUCH_EFFECT_CLOUD_URL.empty())
    game::GameConfig::TOUCH_EFFECT_CLOUD_URL = host + "/" + kTouchEffectCollectionPath;
  if (game::GameConfig::NOTE_CLOUD_URL.empty())
    game::GameConfig::NOTE_CLOUD_URL = host + "/" + kNoteThemeCollectionPath;
  if (game::GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL.empty())
    game::GameConfig::COMBO_TEXT_EFFECT_CLOUD_URL = host + "/" + kComboTextCollectionPath;
  if (game::GameConfig::COUNT_DOWN_START_GAME_CLOUD_URL.empty())
    game::GameConfig::COUNT_DOWN_START_GAME_CLOUD_URL = host + "/" + kCountInCollectionPath;
}

}  // namespace app
