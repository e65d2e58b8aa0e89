/*
 * Fills the rows of two song lists, works out how many adverts a locked song still needs and opens
 * the matching play scene. SetInfo ignores the caller's unlock figures and derives its own from
 * the song and the stored progress, then hands them to the base row. In the first list progress is
 * stored per song and character, in the second per game mode. A tap goes through StartPlay in the
 * base class, while a watched advert comes back through OnUnlockAdWatched, which updates the store
 * and the row before trying to play.
 */
#include "modes/charactertest/CharacterTestSongUI.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "platform/PlatformServices.h"
#include "progression/rewards/HighScore.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {
// What a test row shows: the song's total of advertisements and whether it is open.
struct TestSongState {
  int total = 0;
  bool unlocked = true;
};
// An online song that costs no adverts is open whatever the store says. An online song costing 3
// has a total of 3 and follows the store; an offline song also follows the store but takes its
// total from the config.
TestSongState TestSongStateOf(const Song& s, bool storedUnlock) {
  TestSongState st{s.costAds, true};
  if (!s.IsOnline || s.costAds != 0) {
    st.unlocked = storedUnlock;
    if (!s.IsOnline) st.total = GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
  }
  return st;
}
void TestSongDesignEvent(const std::string& name) { platform::PlatformServices::analytics().NewDesignEvent(name); }
}  // namespace

void CharacterTestSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars,
                                  int adsRemaining, bool isLiked, bool unlocked, int totalAdsToUnlock) {
  (void)adsRemaining, (void)unlocked, (void)totalAdsToUnlock;
  if (!shown) return;
  const std::string& who = testCharacter.characterID;
  const TestSongState st = TestSongStateOf(*shown, PlayerDataStore::IsCharacterTestSongUnlocked(shown->id, who));
  // Adverts still to watch: a total of 3 with 1 counted leaves 2. A song whose own unlock flag is
  // set needs none.
  const int left = shown->unlock ? 0 : st.total - PlayerDataStore::GetCharacterTestSongAdsCount(shown->id, who);
  // Copied because the song pointer is moved into the base call, while the high score below still
  // needs the id.
  const std::string id = shown->id;
  SongUI::SetInfo(indexText, std::move(shown), highScoreStars, left, isLiked, st.unlocked, st.total);
  // The character is part of the key, so one song keeps a separate best score for each character.
  if (HighScore* best = highScore.get()) best->RefreshInfo(gameMode, who + "_" + id);
  if (TabHeader* star = favoriteStar.get()) star->gameObject()->SetActive(false);
}

void CharacterTestSongUI::StartGameWithSong() { StartPlay("CharacterTestFreePlay:PlaySong:"); }

void CharacterTestSongUI::LoadPlayScene() {
  // The mode is set before the scene starts loading, so the new scene finds it in place.
  if (LevelController* level = LevelController::ins) level->SetGameMode(gameMode);
  StartCoroutine(LoadSceneRoutine(SceneController::SCENE_GAME_CHARACTER_TEST));
}

void CharacterTestSongUI::ShowUnlockAd() {
  // As the other rows: no advert shown, none counted, outside the debug mode.
  if (GameConfig::AUTO_PLAY && PlayerDataStore::ThisRun().debugMode) {
    OnUnlockAdWatched(true);
    return;
  }
  // The advert ends later, when the row may be gone; the callback checks the reference before
  // using it.
  Ref<CharacterTestSongUI> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (CharacterTestSongUI* row = self.get()) row->OnUnlockAdWatched(false);
      },
      [] {
        Debug::Log("No ads avaiable now");
        if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
        SceneFlowServices::ShowToast(
            SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
      },
      nullptr, true);
}

// The count is stored first, then the row follows. With a total of 3 and 1 watched, 2 is stored
// and 1 remains; the next call leaves 0 and unlocks the song for this character. A remainder below
// 0 unlocks too.
void CharacterTestSongUI::OnUnlockAdWatched(bool autoPlay) {
  const std::string& who = testCharacter.characterID;
  const int watched = PlayerDataStore::GetCharacterTestSongAdsCount(songID, who);
  PlayerDataStore::SetCharacterTestSongAdsCount(songID, who, watched + 1);
  const int remainder = totalNumAdsToUnlock - watched - 1;
  if (remainder > 0) {
    updateSongStatus(false, remainder);
    numAdsRemaining = remainder;
  } else {
    PlayerDataStore::SetCharacterTestSongUnlocked(songID, who, 1);
    GameStatic::RecordUnlock(songID);
    updateSongStatus(true, remainder);
    isUnlocked = true;
    // The list reload replaces playing here, so this path returns before TryPlaySong.
    if (autoPlay) {
      // The testers' unlock shows the list anew instead of playing.
      if (ListSongController* list = listSongController.get()) list->loadListSong(list->currentTab, "", 0);
      return;
    }
    SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3003", "Unlocked successfully"));
  }
  // Reached with adverts still remaining as well as after the unlock. The event below is sent only
  // for an advert that was really shown.
  TryPlaySong();
  if (!autoPlay) TestSongDesignEvent("CharacterTest:WatchAds:" + who + ":" + songID);
}

// Same sums as the first list, but unlocks and advert counts are looked up by game mode, so no
// character plays a part.
void CharacterTestSongUIV2::SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars,
                                    int adsRemaining, bool isLiked, bool unlocked, int totalAdsToUnlock) {
  (void)adsRemaining, (void)unlocked, (void)totalAdsToUnlock;
  if (!shown) return;
  const TestSongState st = TestSongStateOf(*shown, PlayerDataStore::IsSongUnlocked(gameMode, shown->id));
  const int left = shown->unlock ? 0 : st.total - PlayerDataStore::GetSongAdsCount(gameMode, shown->id);
  SongUI::SetInfo(indexText, std::move(shown), highScoreStars, left, isLiked, st.unlocked, st.total);
}

// Difficulty is fixed and the mode selector dropped before StartPlay, so the play starts on the
// hard chart without that selector.
void CharacterTestSongUIV2::StartGameWithSong() {
  if (LevelController* level = LevelController::ins) level->gameDifficultMode = Difficulty::hard;
  selectMode = Ref<SelectMode>();
  StartPlay("ShootingGameFreePlay:PlaySong:");
}

void CharacterTestSongUIV2::LoadPlayScene() {
  if (LevelController* level = LevelController::ins) level->SetGameMode(gameMode);
  StartCoroutine(LoadSceneRoutine(SceneController::SCENE_GAME_CHARACTER_TEST_V2));
}

}  // namespace game
