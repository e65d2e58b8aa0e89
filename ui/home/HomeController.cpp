/*
 * Runs the start-up as one long coroutine begun in Start: it picks the next scene, loads it with
 * activation held, waits a bounded time for the app-open ad and the song catalogue, then plays the
 * intro if there is one. Steps outside the coroutine talk to it through flags: the ad callback
 * sets isOpenAdsDone, the skip dialog sets the shared skip state, and entering the game sets
 * isEnteringGame, which also ends the wait for the intro. The held scene becomes active once
 * EnterGame or OnLoadFreePlayScene releases it.
 */
#include "ui/home/HomeController.h"

#include <algorithm>
#include <chrono>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/songs/GameIntroController.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/time/Time.h"
#include "platform/PlatformServices.h"
#include "ui/home/HomeServices.h"
#include "ui/home/ModeSelectController.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

void HomeController::RemapRefs(const RefRemap& remap) {
  SceneController::RemapRefs(remap);
  remap(textIntroPrefab);
}

void HomeController::Awake() {
  SceneController::Awake();
  // The catalogue and the player's choices live in the level controller from the first scene on.
  LevelController::Ensure();
}

void HomeController::Start() {
  SceneController::Start();
  SceneFlowServices::ApplySettings();
  if (GameObject* intro = textIntroPrefab.get(); intro && GameConfig::ENABLE_INTRO_TEXT >= 1)
    Object::Instantiate(intro);
  StartCoroutine(LoadHomeRoutine());
}

// Needs a non-null loadOperation; both callers check it and load the hub directly when there is
// none.
void HomeController::ReleaseHeldScene() {
  loadOperation->allowSceneActivation = true;
  SceneFlowServices::PlaySfx("clickText");
}

void HomeController::EnterGame() {
  isEnteringGame = true;
  if (loadOperation) ReleaseHeldScene();
  else LoadScene(SCENE_MODE_SELECT);
}

void HomeController::OnLoadFreePlayScene(const MatchedGameEventModel& matchedEvent) {
  if (LevelController* level = LevelController::ins) {
    level->screenId = matchedEvent.screenId;
    level->screenName = matchedEvent.screenType;
    // The first song whose modId or weekId equals the banner's screenId decides the week; with no
    // match currentWeek stays as it was.
    for (const auto& s : level->listSong)
      if (s && (s->modId == matchedEvent.screenId || s->weekId == matchedEvent.screenId)) {
        level->currentWeek = s->week;
        break;
      }
  }
  isEnteringGame = true;
  // Set before the scene is released, so the value is in place when the next scene starts.
  ModeSelectController::PreSubscene() = matchedEvent.screenType;
  if (loadOperation) ReleaseHeldScene();
  else LoadScene(SCENE_MODE_SELECT);
}

void HomeController::LoadAndShowOpenAds() { StartCoroutine(LoadOpenAdsRoutine()); }

Routine HomeController::LoadOpenAdsRoutine() {
  Ref<HomeController> self(this);
  // The callback may come after this scene has gone, hence the weak reference instead of a plain
  // this.
  HomeServices::AppOpenAds().AppOpen_LoadAds([self] {
    if (HomeController* home = self.get()) home->OnOpenAdsLoaded();
  });
  co_await NextFrame();
}

void HomeController::OnOpenAdsLoaded() {
  isOpenAdsDone = true;
  // An ad that arrives after the start-up has finished, or in another scene, is marked done but
  // not shown.
  if (SceneManager::GetActiveScene().name == SCENE_HOME && !isHomeLoaded)
    HomeServices::AppOpenAds().AppOpen_ShowAdIfAvailable(false);
}

// Asks whether to go on without the song data. Both states are held by shared pointers because the
// popup's buttons can be pressed after the coroutine has moved on. Yes sets the flag that the
// catalogue wait polls; No closes the question and leaves that wait running.
void HomeController::OnSkipDownload(const std::shared_ptr<SkipDownloadState>& skip) {
  ICommonPopup* popup = SceneFlowServices::Popup();
  std::shared_ptr<LoadState> shared = skip->shared;
  auto confirm = [skip, shared] {
    // A second confirmation (a double tap) changes nothing.
    if (skip->isSkipDownloadSongData) return;
    if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
    if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
    skip->isSkipDownloadSongData = true;
    shared->isShowingDialogConfirmSkipDownloadSong = false;
  };
  if (!popup) {
    // No popup to ask with: the skip press is the answer.
    confirm();
    return;
  }
  popup->Show("",
              SceneFlowServices::TranslateContent(
                  "Skip download data will be missing latest song or character data, are you sure?"),
              {{SceneFlowServices::TranslateContent("Yes"), confirm},
               {SceneFlowServices::TranslateContent("No"),
                [shared] {
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                  shared->isShowingDialogConfirmSkipDownloadSong = false;
                }}},
              true);
  // Lets LoadHomeRoutine know that the open popup is its own question, to be taken down when the
  // wait ends by itself.
  shared->isShowingDialogConfirmSkipDownloadSong = true;
}

Routine HomeController::LoadHomeRoutine() {
  auto state = std::make_shared<LoadState>();
  loadState_ = state;
  if (auto* loading = SceneLoading::Instance()) {
    loading->StartLoading();
    loading->ShowCustomLoadingText(SceneFlowServices::TranslateContent("Loading Config"));
  }
  targetScene_ = SCENE_MODE_SELECT;
  // Holds for the first visit in a run: coming back to this scene neither counts another launch
  // nor asks for another ad.
  if (PlayerDataStore::ThisRun().firstHomeLoad) {
    // Whether a first launch goes straight into the tutorial is the
    // operators' choice, which comes with the remote configuration: the
    // choice waits for it (a little while at most), or a first launch could
    // never have it.
    const auto& configured = SongDataLoaderController::isRemoteConfigLoaded;
    // Ends when the check reports true, when no check is installed, or after kRemoteConfigWait
    // seconds. Unscaled time keeps a changed time scale from stretching it.
    for (float waited = 0; configured && !configured() && waited < kRemoteConfigWait;
         waited += Time::unscaledDeltaTime())
      co_await NextFrame();
    PlayerDataStore::IncreaseNumTimePlayGame();
    // The count was raised just above, so the very first launch reads 1 here, not 0.
    if (PlayerDataStore::GetNumTimePlayGame() == 1 && GameConfig::IS_GO_TO_SCENE_GAME_IN_FIRST_TIME == 1) {
      LevelController* level = LevelController::ins;
      const std::string& tutorial = GameConfig::TUTORIAL_SONG_ID;
      // Gives -1 without a level controller or a configured tutorial id; targetScene_ then stays
      // the hub.
      const int index = level && !tutorial.empty() ? level->GetCurrentSongIndex(tutorial) : -1;
      // Without its tutorial song the first launch goes to the hub, not to an empty play.
      if (index >= 0) {
        level->currentSongId = index;
        level->gameMode = GameMode::FreePlay;
        PlayerDataStore::ThisRun().tutorialPlay = true;
        targetScene_ = LevelController::GetSceneGameName();
      }
    }
    PlayerDataStore::ThisRun().firstHomeLoad = false;
    StartCoroutine(LoadOpenAdsRoutine());
    if (GameIntroController* intro = GameIntroController::ins) intro->PreloadGameIntro();
  } else {
    // No ad is requested on a return visit, so the ad wait below must not hold it up.
    isOpenAdsDone = true;
  }
  // Asked again at each start-up until a code is stored; an absent or empty answer stores nothing.
  // The callback captures nothing, so it doesn't depend on this scene still being there.
  if (PlayerDataStore::GetCountryCode().empty()) {
    HomeServices::CountryLookup().GetCurrentGeoCountry([](std::optional<std::string> code) {
      if (code && !code->empty()) PlayerDataStore::SetCountryCode(*code);
    });
  }
  SetScreenOrientation(targetScene_);
  loadOperation = SceneManager::LoadSceneAsync(targetScene_);
  if (loadOperation) {
    // Activation is off until the player enters, so the wait below is for a progress of 0.9, not
    // for a finished load.
    loadOperation->allowSceneActivation = false;
    std::shared_ptr<SceneLoadOperation> op = loadOperation;
    Wait held = Until([op] { return op->progress() >= 0.9f; });
    co_await held;
  }
  state->timeLoading = 0;
  // Early launches skip the ad wait: with the setting at 3, launches 1 and 2 go straight on.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS) isOpenAdsDone = true;
  // Time is added up in fixed steps: with a step of 0.02 s and a limit of 4, an ad that never
  // answers holds the start for about 200 steps.
  while (state->timeLoading < static_cast<float>(GameConfig::TIME_WAIT_LOAD_APP_OPEN_ADS)) {
    state->timeLoading += Time::fixedDeltaTime();
    if (isOpenAdsDone) break;
    co_await FixedStep();
  }
  // Not awaited, and its result is ignored, so the start-up goes on whatever the player answers.
  if (GameConfig::IS_GDPR_ENABLE > 0) platform::PlatformServices::consent().GatherConsent([](auto) {});
  state->songDataLoaderController = Object::FindObjectOfType<SongDataLoaderController>(true);
  state->isShowingDialogConfirmSkipDownloadSong = false;
  if (SongDataLoaderController* loader = state->songDataLoaderController.get()) {
    auto skip = std::make_shared<SkipDownloadState>();
    skip->shared = state;
    Ref<HomeController> self(this);
    if (auto* loading = SceneLoading::Instance())
      loading->ShowCustomLoadingTextWithSkipButton(
          SceneFlowServices::TranslateContent("Loading Song Data"),
          [self, skip] {
            if (HomeController* home = self.get()) home->OnSkipDownload(skip);
          },
          false);
    // A host that does not answer holds the start a few seconds at most, by
    // the player's clock (a headless run's game clock races ahead of the
    // network): the game goes on with the songs it has, and the fetch
    // carries on behind.
    Ref<SongDataLoaderController> watched(loader);
    // A negative setting counts as 0, so the wait then ends at its first check.
    const auto giveUpAt =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::max(0, GameConfig::TIME_WAIT_LOAD_SONG_DATA));
    // Four things end this wait: the loader is destroyed, the catalogue is in, the player has
    // confirmed the skip, or the deadline has passed. The null test comes first because the next
    // one reads through the pointer.
    Wait catalogue = Until([watched, skip, giveUpAt] {
      const SongDataLoaderController* l = watched.get();
      return !l || l->isDownloadedSongData || skip->isSkipDownloadSongData ||
             std::chrono::steady_clock::now() >= giveUpAt;
    });
    co_await catalogue;
    // Read anew from the reference, as the loader may have been destroyed during the wait.
    if (loader = watched.get(); loader && !loader->isDownloadedSongData && !skip->isSkipDownloadSongData)
      Debug::LogWarning("The song catalogue is not in after " + std::to_string(GameConfig::TIME_WAIT_LOAD_SONG_DATA) +
                        " s; the game goes on with the songs it has while the fetch carries on");
  }
  CustomObjectCacheManager::Instance().PreloadAll();
  // From here on OnOpenAdsLoaded no longer shows a late ad.
  isHomeLoaded = true;
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
  // Only the start-up's own question is taken down, never another popup.
  if (state->isShowingDialogConfirmSkipDownloadSong) {
    // The question may still be open when the catalogue arrives or the deadline passes; left up,
    // it would ask about a wait that is over.
    if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
    state->isShowingDialogConfirmSkipDownloadSong = false;
  }
  if (!PlayerDataStore::CheckAndStoreAppVersion())
    HomeServices::DesignEvent("Application:Version:" + GameConfig::GAME_VERSION_STR);
  GameIntroController* intro = GameIntroController::ins;
  if (!intro || !intro->HasGameIntroAvailable()) co_return;
  {
    Ref<GameIntroController> watched(intro);
    // Entering the game ends the wait too, so an intro that never finishes preloading cannot hold
    // the routine here.
    Wait ready = Until([this, watched] {
      const GameIntroController* i = watched.get();
      return !i || i->IsPreloaded() || isEnteringGame;
    });
    co_await ready;
  }
  // The assignment is intended: the instance is fetched again after the wait, and nothing plays if
  // it has gone.
  if ((intro = GameIntroController::ins)) intro->PlayGameIntro();
}

}  // namespace game
