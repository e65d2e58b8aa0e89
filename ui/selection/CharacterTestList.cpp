/*
 * Drives the character test mode's selection scene. When the scene starts, it puts the level into
 * that mode, ends the loading screen and has the list unlock the configured defaults and build its
 * items. An item reads its lock once, while it is filled, and a rewarded advert later updates both
 * the stored flags and the item's marks. Opening an item stores its position as the level's
 * current character and hands the same position to the detail panel, which builds the song rows.
 * The unlock flags and advert counts live in PlayerDataStore.
 */
#include "ui/selection/CharacterTestList.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "progression/economy/CommonUtils.h"
#include "ui/helpers/UIUtility.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {
using namespace engine;

namespace {
void TestListNoAdsToast() {
  SceneFlowServices::ShowToast(
      SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
}
// The configured defaults and the advert reward share this, so both open a character together with
// its first song. The song's flag is stored per character: the same song stays locked under
// another one. A character without songs gets only its own flag.
void UnlockWithFirstSong(const CharacterData& c) {
  PlayerDataStore::SetCharacterUnlocked(c.characterID, 1);
  if (!c.songIds.empty()) PlayerDataStore::SetCharacterTestSongUnlocked(c.songIds.front(), c.characterID, 1);
}
}  // namespace

// Cuts the setting at its commas and compares each part whole, with no trimming: "a,b" gives "a",
// then "b", while in "a, b" the second part keeps its space and matches only an id that has one. A
// part that names no configured character is passed over.
void ListCharacterController::UnlockCharacterDefault() {
  if (!characterConfig) return;
  const std::string& ids = GameConfig::UNLOCK_CHARACTER_ID_DEFAULT;
  size_t start = 0;
  while (true) {
    const size_t comma = ids.find(',', start);
    const std::string part = ids.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    for (const CharacterData& c : characterConfig->characterData)
      if (c.characterID == part) {
        UnlockWithFirstSong(c);
        break;
      }
    // The last part has no comma behind it, so the loop may end only after that part was compared.
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

void ListCharacterController::LoadListCharacter() {
  if (isListLoaded) return;
  // The defaults come before the items, because SetInfo reads the unlock flag while an item is
  // built and would show a default character as locked.
  UnlockCharacterDefault();
  isListLoaded = true;
  if (!characterConfig || !itemPrefab || !container) return;
  const auto& all = characterConfig->characterData;
  for (size_t i = 0; i < all.size(); ++i) {
    // A character with nothing to play has no detail to show.
    if (all[i].songIds.empty()) {
      Debug::LogWarning("Character test: " + all[i].characterID + " has no songs and is not listed");
      continue;
    }
    GameObject* copy = Object::Instantiate(itemPrefab->gameObject(), container.get(), false);
    copy->name = "CharacterItem:" + all[i].characterID;
    copy->SetActive(true);
    // The index is the position in the configuration, not the row on screen. If entry 1 of three
    // has no songs, the two items carry 0 and 2.
    if (auto* item = copy->GetComponent<CharacterItemUI>()) item->SetInfo(static_cast<int>(i), all[i]);
  }
}

void CharacterItemUI::SetInfo(int index, const CharacterData& character) {
  data = character;
  id = index;
  if (icon) {
    icon->sprite = data.characterIcon;
    UIUtility::FitHeightToSprite(icon.get());
  }
  const bool unlocked = PlayerDataStore::IsCharacterUnlocked(data.characterID);
  if (iconLock) iconLock->SetActive(!unlocked);
  if (btnDetail) btnDetail->SetActive(unlocked);
}

void CharacterItemUI::UnlockCharacter() {
  // The advert ends later, when the item may be gone with its scene; the Ref lets the callback
  // notice that.
  Ref<CharacterItemUI> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (self) self->OnUnlockRewarded();
      },
      [] { TestListNoAdsToast(); }, [] { TestListNoAdsToast(); }, true);
}

void CharacterItemUI::OnUnlockRewarded() {
  UnlockWithFirstSong(data);
  if (iconLock) iconLock->SetActive(false);
  if (btnDetail) btnDetail->SetActive(true);
}

void CharacterItemUI::ShowCharacterDetail() {
  if (LevelController* level = LevelController::ins) level->currentCharacterIndex = id;
  if (CharacterDetailUI* panel = CharacterDetailUI::ins.get()) panel->Show(id, data);
}

void CharacterDetailUI::Show(int index, const CharacterData& data) {
  // The rows are built only when the character changes; opening the same one again shows them as
  // they were left. charId starts at -1, so the first call builds for every list position.
  if (index != charId) {
    charId = index;
    if (icon) {
      icon->sprite = data.characterIcon;
      UIUtility::FitHeightToSprite(icon.get());
    }
    if (listSongContainer) CommonUtils::DestroyChildren(listSongContainer->gameObject());
    LevelController* level = LevelController::ins;
    int row = 0;
    for (const std::string& songId : data.songIds) {
      std::shared_ptr<Song> song = level ? level->GetSong(songId) : nullptr;
      if (!song) {
        Debug::LogWarning("Character test: " + data.characterID + " names an unknown song " + songId);
        continue;
      }
      if (!songUIPrefab || !listSongContainer) break;
      // An online song that costs no adverts is open to every character; the others need the flag
      // stored for this song and this character.
      const bool unlocked = (song->IsOnline && song->costAds == 0) ||
                            PlayerDataStore::IsCharacterTestSongUnlocked(song->id, data.characterID);
      const int stars = GameStatic::getHighScoreStar(songId);
      const int cost = song->IsOnline ? song->costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
      // Adverts still to watch: an online song with costAds 3 and one advert counted for this
      // character gives 2. Songs that are not online take their cost from the game configuration,
      // and a song already marked as unlocked needs none.
      const int left =
          song->unlock ? 0 : cost - PlayerDataStore::GetCharacterTestSongAdsCount(song->id, data.characterID);
      GameObject* copy = Object::Instantiate(songUIPrefab->gameObject(), listSongContainer.get(), false);
      copy->name = "SongRow:" + songId;
      copy->SetActive(true);
      auto* ui = copy->GetComponent<SongUI>();
      ui->gameMode = GameMode::CharacterTest;
      // A test row computes its lock for its character itself.
      if (auto* testRow = dynamic_cast<CharacterTestSongUI*>(ui)) testRow->SetCurrentCharacter(data);
      // Only rows that are really built count, so the numbers shown stay consecutive when an
      // unknown song is skipped.
      ++row;
      ui->SetInfo(std::to_string(row), song, stars, left, false, unlocked, cost);
    }
  }
  if (container) container->SetActive(true);
}

void CharacterDetailUI::Hide() {
  if (container) container->SetActive(false);
}

void SelectCharacterController::Start() {
  SceneController::Start();
  if (LevelController* level = LevelController::ins) level->SetGameMode(GameMode::CharacterTest);
  if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
  if (listCharacterController) listCharacterController->LoadListCharacter();
}

void SelectCharacterController::OnBackButtonClick() {
  if (LevelController* level = LevelController::ins) level->QuitEventMode();
  LoadScene(SCENE_MODE_SELECT);
}

}  // namespace game
