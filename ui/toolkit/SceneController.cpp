/*
 * Moves the player between scenes and the panels within them, and prepares songs for play.
 * LoadScene preloads its target behind the loading animation and an optional advertisement, then
 * releases it, whereas ChangeScene and ReloadScene switch directly. LoadGameScene fetches the
 * song, waits for the advertisement and starts the song before loading its scene. LoadScene and
 * LoadGameScene share isLoadingScene, so a request made while one of them has it set is dropped.
 */
#include "ui/toolkit/SceneController.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/timing/DoTrigger.h"
#include "engine/app/Application.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"
#include "misc/analytics/AnalyticsHub.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

// ---- scene changes ----

namespace {
// One key for each scene, so that scenes remember their panels separately: a scene called Menu
// uses "MenusubScene".
std::string SubScreenKey() { return SceneManager::GetActiveScene().name + "subScene"; }

void RaiseLoading() {
  if (auto* loading = SceneLoading::Instance()) loading->StartLoading();
}
void EndLoading() {
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
}
}  // namespace

void SceneController::RemapRefs(const RefRemap& remap) {
  for (auto& t : listTrigger) remap(t);
  for (auto& s : subScenes) remap(s);
}

void SceneController::Awake() { LevelController::OnScreenAwake(SceneManager::GetActiveScene().name); }

// With no name given, this reopens the panel last stored for the scene.
void SceneController::Start() { OpenSubScreen(""); }

void SceneController::LoadScene(const std::string& scene) { StartCoroutine(LoadSceneRoutine(scene)); }

void SceneController::FireTriggers() {
  for (auto& trigger : listTrigger)
    if (trigger != nullptr) trigger->Trigger();
}

Routine SceneController::LoadSceneRoutine(std::string scene) {
  if (isLoadingScene) co_return;
  isLoadingScene = true;
  // Preloading runs beside this routine, so the delay and the animation below double as loading
  // time.
  StartCoroutine(PreloadScene(scene));
  SceneFlowServices::PlaySfx("confirmMenu");
  FireTriggers();
  co_await Seconds(delayTimeBeforeLoading);
  RaiseLoading();
  co_await Seconds(GameConfig::ANIM_TIME);
  if (!loadOperation) {
    // Nothing to activate: say so and offer the way home.
    ShowSceneLoadFailed(scene);
    co_return;
  }
  AllowActiveScene();
}

Routine SceneController::PreloadScene(std::string scene) {
  SetScreenOrientation(scene);
  loadOperation = SceneManager::LoadSceneAsync(scene);
  if (!loadOperation) co_return;
  // Holds the loaded scene back until AllowActivation sets the flag. Without this, a quick load
  // could replace the screen during the animation or the advertisement.
  loadOperation->allowSceneActivation = false;
  while (!loadOperation->isDone()) co_await NextFrame();
}

void SceneController::AllowActivation() {
  if (loadOperation) loadOperation->allowSceneActivation = true;
}

void SceneController::AllowActiveScene() {
  // Players with fewer plays than the threshold go straight on, without an advertisement.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
    AllowActivation();
    return;
  }
  Ref<SceneController> self(this);
  // If the first callback reports false, the scene is released at once. If it reports true,
  // release waits for the second callback. The reference is tested in both because the controller
  // may be gone by then.
  SceneFlowServices::Ads().ShowAdsAndLoading(
      false,
      [self](bool shown) {
        if (!shown && self != nullptr) self->AllowActivation();
      },
      [self] {
        if (self != nullptr) self->AllowActivation();
      });
}

void SceneController::ShowSceneLoadFailed(const std::string& scene) {
  auto* loading = SceneLoading::Instance();
  std::string message = SceneFlowServices::Translate("scene_load_failed", "Loading failed, please try again.");
  // A loading screen can show the message and keep the player there. Without one, the failure goes
  // to the log and the home scene is loaded.
  if (loading) {
    loading->ShowLoadFailed(message);
  } else {
    Debug::LogError("Scene could not be loaded: " + scene);
    SceneManager::LoadScene(SCENE_HOME);
  }
}

void SceneController::ChangeScene(const std::string& scene) {
  // The orientation is set first, so the new scene starts in the one it needs.
  SetScreenOrientation(scene);
  SceneManager::LoadScene(scene);
}

void SceneController::ReloadScene() { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }

void SceneController::SetScreenOrientation(const std::string& scene) {
  // Names that are not listed here get portrait, so a new landscape scene must be added to this
  // test.
  bool landscape = scene == SCENE_GAME_LANDSCAPE || scene == SCENE_GAME_NOTE_UP_LANDSCAPE || scene == SCENE_GAME_HTML5;
  Screen::set_orientation(landscape ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

bool SceneController::IsSceneCanGetRewardFromBannerAd(const std::string& scene) {
  for (const std::string* name :
       {&SCENE_GAME, &SCENE_GAME_LANDSCAPE, &SCENE_GAME_NOTE_UP, &SCENE_GAME_NOTE_UP_LANDSCAPE, &SCENE_GAME_CHALLENGE,
        &SCENE_GAME_BOUNCEWAY, &SCENE_GAME_SHOTTING_GAME, &SCENE_GAME_CHARACTER_TEST, &SCENE_GAME_CHALLENGE_NOTE_UP,
        &SCENE_GAME_CHALLENGE_BOUNCEWAY, &SCENE_GAME_CHALLENGE_SHOOTING_GAME, &SCENE_GAME_CHARACTER_TEST_V2})
    if (scene == *name) return true;
  return false;
}

// ---- sub-screens ----

void SceneController::OpenSubScreen(const std::string& subScene) {
  std::string key = SubScreenKey();
  std::string name = subScene;
  // An empty argument restores the stored panel; a given name is stored for the next start.
  if (name.empty()) name = Settings::GetString(key, "");
  else Settings::SetString(key, name);
  currentSubScreen = name;
  // The hook runs before the panel is activated, and also when no panel in the list has that name.
  BeforeSubScreenShown(name);
  // Activates the first panel of that name and leaves the others as they are.
  for (auto& panel : subScenes)
    if (panel != nullptr && panel->name == name) {
      panel->SetActive(true);
      break;
    }
}

// Clears just the stored name, so the next start does not reopen the panel; the panel itself is
// not touched here.
void SceneController::OnCloseSubScreen() { Settings::SetString(SubScreenKey(), ""); }

// ---- song start ----

namespace {
// Shared between the song start routine and its advertisement callbacks, which may run after the
// routine has ended. isShowAds turns true once there is no advertisement left to wait for.
struct SongStartState {
  std::function<void(float)> onProgress;
  bool isShowAds = false;
};

void RequestSongAds(const std::shared_ptr<SongStartState>& state, bool showCustomTextOnClose) {
  // The first callback inverts its argument: shown false means nothing to wait for and sets the
  // flag, while shown true leaves it false until the second callback sets it.
  SceneFlowServices::Ads().ShowAdsAndLoading(
      true, [state](bool shown) { state->isShowAds = !shown; },
      [state, showCustomTextOnClose] {
        state->isShowAds = true;
        if (showCustomTextOnClose)
          if (auto* loading = SceneLoading::Instance()) loading->ShowCustomLoadingText("100%");
      });
}
}  // namespace

// Runs in a fixed order: triggers and loading screen, download where needed, end of the
// advertisement, BeginSong, the caller's callback and finally the scene change. A failed download
// ends it before the song begins.
Routine SceneController::LoadGameScene(std::shared_ptr<Song> song, GameMode mod, Difficulty mode, bool isTryWeek,
                                       bool isContinueGame, bool isChangeSceneAfterLoaded,
                                       std::function<void()> onLoadedSceneCb, bool isShowShortAds,
                                       std::function<void(float)> onProgress) {
  auto state = std::make_shared<SongStartState>();
  state->onProgress = std::move(onProgress);
  if (isLoadingScene) co_return;
  // When the caller stays on this screen the flag remains false, so it does not block later
  // requests.
  isLoadingScene = isChangeSceneAfterLoaded;
  FireTriggers();
  co_await Seconds(delayTimeBeforeLoading);
  RaiseLoading();
  co_await Seconds(GameConfig::ANIM_TIME);
  LevelController::ChooseDifficulty(mode);
  state->isShowAds = false;
  if (!song->isIncludeInBuild) {
    const std::shared_ptr<ISongDownloader> downloader = SceneFlowServices::Downloader();
    {
      SongStartState* run = state.get();  // the frame keeps it alive
      std::function<void(float)> forward = [run](float p) {
        if (run->onProgress) run->onProgress(p);
      };
      Routine download = downloader->CheckAndDownloadMap(song, true, true, forward);
      // The download is started before the advertisement is requested, so the two overlap. The
      // routine first waits for the download and further down for the advertisement, which makes
      // the wait as long as the slower of them.
      Coroutine running = StartCoroutine(std::move(download));
      if (isShowShortAds) RequestSongAds(state, true);
      else state->isShowAds = true;
      co_await running;
    }
    // Success is judged by whether the song is now loaded, not by the download routine having
    // finished.
    if (!downloader->IsLoaded(*song)) {
      // No scene change follows: the screen must answer taps again.
      isLoadingScene = false;
      EndLoading();
      // The diagnostic to the log, the player's words to the popup.
      if (const std::string why = downloader->LastFailure(); !why.empty())
        Debug::LogWarning("Song '" + song->id + "' was not delivered: " + why);
      DownloadSongFailPopup(*song, downloader->LastFailureShown());
      co_return;
    }
  } else {
    if (isShowShortAds) RequestSongAds(state, false);
    else state->isShowAds = true;
    // A song that ships with the build needs no download, so progress goes straight to full.
    if (state->onProgress) state->onProgress(1.0f);
  }
  {
    // A named wait: temporaries inside co_await expressions are not safe here.
    SongStartState* run = state.get();
    Wait adsDone = Until([run] { return run->isShowAds; });
    co_await adsDone;
  }
  // A failed start is logged and the routine carries on with the callback and the scene.
  if (!LevelController::BeginSong(mod, song->id, isTryWeek, isContinueGame))
    Debug::LogError("No level controller to start the song " + song->id);
  if (onLoadedSceneCb) onLoadedSceneCb();
  // A caller that stays on its screen takes over from its callback.
  if (!isChangeSceneAfterLoaded) co_return;
  std::string gameScene = LevelController::GetSceneGameName();
  SetScreenOrientation(gameScene);
  SceneFlowServices::PlaySfx("confirmMenu");
  // Unlike in PreloadScene, activation is not held back, since the advertisement has already been
  // waited for.
  auto operation = SceneManager::LoadSceneAsync(gameScene);
  if (!operation) {
    ShowSceneLoadFailed(gameScene);
    co_return;
  }
  co_await operation;
}

// ---- download failure ----

void SceneController::DownloadSongFailPopup(const Song& song, const std::string& cause, std::function<void()> onOk) {
  std::string country = PlayerDataStore::GetCountryCode();
  // The country and cause lines are left out when empty, so the message has no blank labels.
  std::string message = "<color=#f54900>gId: " + Application::productName + "\nsId: " + song.id +
                        (country.empty() ? std::string() : "\ncId: " + country) +
                        (cause.empty() ? std::string() : "\n" + SceneFlowServices::TranslateContent(cause)) +
                        "</color>\n\n" +
                        SceneFlowServices::TranslateContent(
                            "Download song fail, please turn on internet connection or use VPN to download again!"
                            "\n\nContact us via discord to request song and feature!");
  // The default actions capture nothing, so they still work if this controller is destroyed while
  // the popup is open.
  static const std::function<void()> goHome = [] {
    if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
    SceneManager::LoadScene(SCENE_HOME);
  };
  static const std::function<void()> contactUs = [] { Application::OpenURL(GameConfig::DISCORD_URL); };
  static const std::function<void()> useVpn = [] { Application::OpenURL(GameConfig::GUIDE_USE_VPN_URL); };
  // A screen that goes on without the song (the food table) stays: OK only closes the popup.
  std::function<void()> ok = goHome;
  if (onOk)
    ok = [onOk] {
      // Hiding comes before onOk, so a popup that onOk opens is not closed by this one.
      if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
      onOk();
    };
  if (ICommonPopup* popup = SceneFlowServices::Popup()) {
    popup->ShowWithIcon("", message,
                        {{SceneFlowServices::Translate("text_3014", "OK"), ok},
                         {SceneFlowServices::Translate("text_3015", "Contact Us"), contactUs},
                         {SceneFlowServices::TranslateContent("Use VPN"), useVpn}},
                        false);
  } else if (auto* loading = SceneLoading::Instance()) {
    // No common popup in this build: the loading screen's own failure popup
    // tells the player and leads home.
    loading->ShowLoadFailed(message);
  } else {
    SceneManager::LoadScene(SCENE_HOME);
  }
  // Reported whichever way the player was told, including the bare return home.
  AnalyticsHub::Instance().CustomGameEvent->LogDesignEvent("DownloadSongFail:" + song.id, 1);
}

SceneController::~SceneController() = default;

}  // namespace game
