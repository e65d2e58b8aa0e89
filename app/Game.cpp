#include "app/Game.h"

#include "app/PlayPanelWiring.h"
#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/characters/CharacterGif.h"
#include "content/delivery/DownloadServices.h"
#include "content/delivery/ModListScene.h"
#include "content/songs/SongData.h"
#include "core/music/DelayScreenScenes.h"
#include "core/music/MusicPlayerScene.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/results/ResultScene.h"
#include "core/results/ResultServices.h"
#include "core/stage/CharacterBenchScene.h"
#include "engine/image/ImageResources.h"
#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "misc/ads/AdsInstall.h"
#include "misc/ads/BannerArea.h"
#include "misc/events/EventService.h"
#include "modes/ModeControllers.h"
#include "online/remote/NetworkConnectionStatus.h"
#include "online/remote/RemoteConfig.h"
#include "progression/achievements/AchievementInstall.h"
#include "progression/events/EventScene.h"
#include "progression/gacha/GachaInstall.h"
#include "progression/items/ItemsInstall.h"
#include "progression/rewards/RewardInstall.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/dialogs/CreditsScene.h"
#include "ui/dialogs/DialogBoxTemplate.h"
#include "ui/home/HomeScenes.h"
#include "ui/home/HomeServices.h"
#include "ui/home/ModeSelectController.h"
#include "ui/leaderboards/LeaderboardScenes.h"
#include "ui/notices/ForceUpdateNotice.h"
#include "ui/notices/NewVersionNotice.h"
#include "ui/popups/MessageServices.h"
#include "ui/popups/MessagesScene.h"
#include "ui/popups/NotSavedNotice.h"
#include "ui/profile/PlayerInfoController.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/FreePlayTabsScene.h"
#include "ui/settings/AdjustTapAreaPositionController.h"
#include "ui/settings/SettingController.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/KitScene.h"

namespace app {

void RegisterGame() {
  // Asset loaders outlive engine resets: once per process.
  static const bool loaders = (engine::RegisterImageLoaders(), true);
  (void)loaders;
  // Escape goes back on every screen.
  game::BackKey::Install();
  // A popup or a skipped intro hides at once: a double tap's second, within
  // the moment a scene change takes, lands on nothing rather than on the
  // screen it uncovered.
  engine::EventSystem::SetSecondTapHold(game::GameConfig::ANIM_TIME);
  // The home screen is the game's first scene: registered before any other.
  game::HomeScenes::Register();
  game::RegisterLoadingTemplates();
  // The operators' values: the stored ones now, the service's once it is ready.
  game::RemoteConfig::Install();
  game::InstallMessageServices();
  // A data folder that cannot be written is told in the first scene.
  game::NotSavedNotice::Ensure();
  game::MessagesScene::Register();
  // The catalogue's character icons are pictures of the assets folder.
  if (!game::SongData::iconLoader)
    game::SongData::iconLoader = [](const std::string& path) { return engine::Resources::Load<engine::Sprite>(path); };
  game::RegisterPlayScene();
  // The modes that bring their own play controller.
  game::InstallModeControllers();
  // Story stages place the dialogue box among their start animations.
  game::DialogBoxTemplate::Register();
  game::CreditsScene::Register();
  game::AdjustTapAreaPositionController::RegisterTemplate();
  game::SettingsScreen::Register();
  // The stored settings reach the engine at start-up and at every home screen.
  game::SceneFlowServices::applySettings = [] { game::SettingController::ApplySetting(); };
  // Closing the panel after a language change refreshes the translated labels.
  game::SettingController::refreshTranslatedTexts = [](engine::GameObject* under) {
    if (under) game::TextTranslatorUI::RefreshUnder(*under);
    else game::TextTranslatorUI::RefreshAll();
  };
  game::RegisterResultScene();
  // The result's HOME is its way back.
  game::ResultServices::markBackButton = [](engine::GameObject* button) { game::BackKey::Mark(button); };
  // The screens alone stand above the advertising banner.
  game::CharacterBenchScene::Register(game::BannerArea::ScreenAbove);
  game::ModListScene::Register(game::BannerArea::ScreenAbove);
  game::CharacterScreensScene::Register();
  game::SelectionHubScene::Register();
  // The listen test's Done is its way back.
  game::DelayScreenScenes::markBackButton = [](engine::GameObject* button) { game::BackKey::Mark(button); };
  game::DelayScreenScenes::Register(game::BannerArea::ScreenAbove);
  game::KitScene::Register();
  game::SongOptionScenes::Register(game::BannerArea::ScreenAbove);
  game::FreePlayTabsScene::Register();
  // The music player's Hide slides its panel out before BACK leaves the screen.
  game::MusicPlayerScene::markHideButton = [](engine::GameObject* button) { game::BackKey::MarkDrawer(button); };
  game::MusicPlayerScene::Register(game::BannerArea::ScreenAbove);
  game::FreePlayScene::Register();
  // The hub's regular event button opens it.
  game::EventScene::Register();
  // The mode hub hosts the free-play screen as its sub-screen, and its
  // "search_" links search there.
  game::HomeScenes::buildFreePlay = [](engine::Transform* area) -> engine::GameObject* {
    game::FreePlayController* screen = game::FreePlayScene::BuildScreen(area);
    if (!screen) return nullptr;
    screen->onBack = [self = engine::Ref<game::FreePlayController>(screen)] {
      game::FreePlayController* s = self.get();
      if (s) s->gameObject()->SetActive(false);
      game::ModeSelectController* hub = game::ModeSelectController::ins;
      if (!hub) return;
      // MORE's own lists give MORE back, also after a play, whose return
      // reopened the hub with the list alone and MORE not under it.
      const bool ofMore =
          s && (s->gameMode == game::GameMode::FreePlayLandscape || s->gameMode == game::GameMode::BouncewayFreePlay);
      if (ofMore) hub->OpenSubScreen(game::HomeScenes::kMoreModesName);
      else hub->OnCloseSubScreen();
    };
    return screen->gameObject();
  };
  game::HomeScenes::buildCharacterView = [](engine::Transform* area, float listsTop) {
    return game::SelectionHubScene::BuildPanel(area, {listsTop, listsTop});
  };
  game::ModeSelectController::startSearchSong = [](engine::GameObject* freePlay, const std::string& text) {
    if (auto* screen = freePlay ? freePlay->GetComponent<game::FreePlayController>() : nullptr)
      screen->StartCoroutine(screen->SearchSong(text));
  };
  game::CharacterGif::RegisterTemplate();
  game::InstallDownloadServices();
  // The backup and restore popups reach the service gateway and reload the screen.
  game::BackupPopupServices::Install();
  // The level's timed events: the regular event's weeks and the event running now.
  game::EventService::Install();
  // The overlay that collects achievements, kept from here on.
  game::AchievementInstall::Install();
  // The reward popup, the login bonus of the hub and the waiting grants.
  game::RewardInstall::Install();
  // The lucky wheel's advert offer answers the back key with No thanks.
  game::GachaInstall::markBackButton = [](engine::GameObject* button) { game::BackKey::Mark(button); };
  game::GachaInstall::Install();
  game::ItemsInstall::Install();
  // The ranking scene, and the song and mode boards behind the level's and
  // the result screen's leaderboard services.
  game::LeaderboardScenes::Install();
  // The player's profile: play counts, the hub's cloud sync, coins, avatars.
  game::PlayerInfoController::Install();
  // Every advertising hook answered by the ad manager and its policy.
  game::AdsInstall::Install();
  // The play panels' overlay; the play scene installs their song time, music and boost reset.
  InstallPlayPanelWiring();
  // The result screen's new-version offer and the hub's update check.
  if (!game::ResultServices::notice) game::ResultServices::notice = std::make_shared<game::NewVersionNotice>();
  if (!game::HomeServices::updateCheck) game::HomeServices::updateCheck = std::make_shared<game::ForceUpdateNotice>();
  // The network watch pings the catalogue's host, once there is one.
  if (!game::NetworkConnectionStatus::ins) {
    engine::GameObject* watch = engine::GameObject::Create("NetworkConnectionStatus");
    watch->AddComponent<game::NetworkConnectionStatus>()->addressSource = [] {
      return game::GameConfig::SONG_DATA_URL;
    };
    engine::Object::DontDestroyOnLoad(watch);
  }
}

}  // namespace app
