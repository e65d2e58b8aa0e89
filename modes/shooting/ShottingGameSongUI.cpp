/*
 * Starts a song of the shooting mode, or unlocks it through watched advertisements. ShowUnlockAd
 * leads through a rewarded advertisement to OnSongAdRewarded, where CountWatchedAd stores the new
 * count and unlocks the song once the total is reached.
 */
#include "modes/shooting/ShottingGameSongUI.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/WhileAlive.h"
#include "engine/settings/Settings.h"
#include "platform/PlatformServices.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {
void ShootingSongToast(const std::string& key, const std::string& text) {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(key, text));
}
void ShootingSongEvent(const std::string& name) { platform::PlatformServices::analytics().NewDesignEvent(name); }
}  // namespace

int ShottingGameSongUI::WatchedAds() const {
  // The larger count, not the sum, carries old progress over: an older count of 2 beside a new one
  // of 0 gives 2, and the next advertisement stores 3 under the mode's count.
  return std::max(PlayerDataStore::GetSongAdsCount(gameMode, songID),
                  Settings::GetInt(std::string(kOldAdsKeyPrefix) + songID, 0));
}

void ShottingGameSongUI::StartGameWithSong() { StartPlay("ShootingGameFreePlay:PlaySong:"); }

void ShottingGameSongUI::LoadPlayScene() {
  if (LevelController* level = LevelController::ins) level->SetGameMode(gameMode);
  StartCoroutine(LoadSceneRoutine(SceneController::SCENE_GAME_SHOTTING_GAME));
}

bool ShottingGameSongUI::CountWatchedAd() {
  const int watched = WatchedAds();
  PlayerDataStore::SetSongAdsCount(gameMode, songID, watched + 1);
  // The count was read before this advertisement, hence the extra 1. With 3 needed and 1 watched,
  // 1 remains and the song stays locked; with 2 watched, 0 remain and it unlocks.
  const int remaining = totalNumAdsToUnlock - watched - 1;
  numAdsRemaining = std::max(0, remaining);
  if (remaining > 0) {
    updateSongStatus(false, remaining);
    return false;
  }
  PlayerDataStore::SetSongUnlocked(gameMode, songID, 1);
  GameStatic::RecordUnlock(songID);
  updateSongStatus(true, remaining);
  isUnlocked = true;
  return true;
}

void ShottingGameSongUI::ShowUnlockAd() {
  // Counted without an advertisement only for testers: the auto-play
  // skill or flag alone unlocks nothing.
  if (GameConfig::AUTO_PLAY && PlayerDataStore::ThisRun().debugMode) {
    if (!CountWatchedAd()) {
      TryPlaySong();
    } else if (ListSongController* list = listSongController.get()) {
      list->loadListSong(list->currentTab, "", 0);
    }
    return;
  }
  // The answer comes later, when this entry may be gone, so both callbacks are bound through
  // WhileAlive.
  SceneFlowServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &ShottingGameSongUI::OnSongAdRewarded),
                                          engine::WhileAlive(this, &ShottingGameSongUI::OnNoSongAd), nullptr, true);
}

void ShottingGameSongUI::OnSongAdRewarded() {
  if (CountWatchedAd()) ShootingSongToast("text_3003", "Unlocked successfully");
  // Every watched advertisement starts the song.
  TryPlaySong();
  ShootingSongEvent("ShottingGameFreePlay:WatchAds:" + songID);
}

void ShottingGameSongUI::OnNoSongAd() {
  Debug::Log("No ads avaiable now");
  // Ends a loading display that may still be up, so the player is not left behind it.
  if (SceneLoading* loading = SceneLoading::Instance()) loading->EndLoading();
  ShootingSongToast("text_3001", "No ads or network is not available, please try again later");
}

}  // namespace game
