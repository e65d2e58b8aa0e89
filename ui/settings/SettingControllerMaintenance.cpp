// The settings screen's maintenance rows: clearing the cached downloads,
// clearing every stored value but the install's backend key, restarting at the home screen, and the
// developers' debug mode with its panel.
#include <exception>
#include <functional>
#include <string>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/songs/SongDataLoaderController.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "engine/time/Time.h"
#include "online/clients/BackendIdentity.h"
#include "ui/settings/SettingController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {
// Runs one clearing step; a step that throws is logged and counted as failed.
bool Step(const char* what, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("[Settings] clearing ") + what + " failed: " + e.what());
  }
  return false;
}

// The home scene loaded as at a start: the song data fetched again.
void RestartAtHome() {
  if (SongDataLoaderController* loader = SongDataLoaderController::ins) {
    loader->isStartDownloadSongData = false;
    loader->isDownloadedSongData = false;
    loader->isStartDownloadSongDataAds = false;
    loader->isDownloadedSongDataAds = false;
  }
  // The home screen holds the hub's load ready until ENTER: a restart from
  // there would wait behind it for ever.
  SceneManager::DropPendingLoads();
  // From a paused play the clock stands still: home's loading cover would never lift.
  Time::set_timeScale(1);
  SceneManager::LoadScene(SceneController::SCENE_HOME);
}
}  // namespace

void SettingController::OClearCachedDataButtonClicked() {
  bool ok = true;
  ok &= Step("the song data", [] {
    if (LevelController* level = LevelController::ins) level->ClearAllCachedSongAssets();
  });
  ok &= Step("the downloaded looks", [] {
    SelectedCharacterResource::Instance().DeleteAllDownloadedAssetFiles();
    SelectedHealthBarResource::Instance().DeleteAllDownloadedAssetFiles();
    SelectedNoteResource::Instance().DeleteAllDownloadedAssetFiles();
    SelectedComboTextResource::Instance().DeleteAllDownloadedAssetFiles();
    SelectedTouchEffectResource::Instance().DeleteAllDownloadedAssetFiles();
    SelectedCountDownStartGameResource::Instance().DeleteAllDownloadedAssetFiles();
  });
  ok &= Step("the song data times", [] {
    // The oldest time: both song lists count as expired and are fetched again.
    IProfileStorage& profile = ApplicationStorageRegistry::Instance().PlayerData();
    profile.SetSongDataCachedTime(DateTime::MinValue);
    profile.SetSongDataAdsCachedTime(DateTime::MinValue);
  });
  ok &= Step("the banner pictures", [] {
    // Only ever a folder under the data folder.
    if (auto folder = SafePath::Join(Application::persistentDataPath(), kCacheImageFolder))
      ApplicationStorageRegistry::Instance().FileStore().DeleteDirectory(*folder);
  });
  if (ok) SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3007", "Successfully"));
  else SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent("Some cached data could not be cleared"));
}

void SettingController::OnClearData() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  // Nothing is deleted without the player's yes.
  if (!popup) {
    Debug::LogWarning("[Settings] no popup to confirm clearing all data");
    return;
  }
  popup->Show(SceneFlowServices::TranslateContent("Clear all data"),
              SceneFlowServices::TranslateContent("All your progress and settings will be deleted. Continue?"),
              {{SceneFlowServices::TranslateContent("Yes"),
                [] {
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                  // The backend key is the install's, not the player's: without it the
                  // backend, which lets a device id register once, would lock the install out.
                  const std::string backendKey = Settings::GetString(BackendIdentity::kStoredKey);
                  Settings::DeleteAll();
                  if (!backendKey.empty()) Settings::SetString(BackendIdentity::kStoredKey, backendKey);
                  Settings::Save();
                  ResetProcessValues();
                  ApplyVolume();
                  // A new player's start, as the restart makes it: not behind the home
                  // screen's held hub load, the song data fetched again.
                  RestartAtHome();
                }},
               {SceneFlowServices::TranslateContent("No"),
                [] {
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                }}},
              true);
}

void SettingController::OnRestartApp() { RestartAtHome(); }

bool SettingController::DebugModeAllowed() {
  return DebugBuild::toolsEnabled >= 1 && GameConfig::DEBUG_MODE_ENABLE >= 1;
}

void SettingController::OnClickEnableDebugMode() {
  if (!DebugModeAllowed()) return;
  if (++debugTapCount < 5) return;
  SceneFlowServices::ShowToast("Debug mode enabled!");
  PlayerDataStore::ThisRun().debugMode = true;
  SceneManager::LoadScene(SceneController::SCENE_HOME);
}

void SettingController::ToogleEnableRemoteConfig() {
  PlayerDataStore::SetRemoteConfigEnabled(PlayerDataStore::IsRemoteConfigEnabled() ? 0 : 1);
}

void SettingController::ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA() {
  PlayerDataStore::SetRemoteLoadSongDataEnabled(PlayerDataStore::IsRemoteLoadSongDataEnabled() ? 0 : 1);
}

void SettingController::ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL() {
  PlayerDataStore::SetRemoteCharacterCloudUrlEnabled(PlayerDataStore::IsRemoteCharacterCloudUrlEnabled() ? 0 : 1);
}

void SettingController::OnSongDataUrlChanged() {
  // Kept for the developer; nothing fetches from it.
  if (InputField* f = debugSongDataUrl.get()) PlayerDataStore::SetDebugSongDataUrl(f->text());
}

}  // namespace game
