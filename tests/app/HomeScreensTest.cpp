// The home screen, the mode hub and the story weeks as the shipped game
// builds them, driven by taps on their buttons' rectangles and by the hub's
// own operations; advertisements, popups, toasts and downloads are recorded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <algorithm>
#include <chrono>
#include "app/Game.h"
#include "app/UiRoute.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/SongArchiveCheck.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "content/songs/SongDataLoaderController.h"
#include "content/songs/SongServices.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "core/play/level/LevelServices.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameUI.h"
#include "engine/app/Application.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/text/Str.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/AdsManager.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "progression/rewards/HighScore.h"
#include "tests/app/PlayerTap.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SongDownloaderDouble.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/TutorialController.h"
#include "ui/home/HomeController.h"
#include "ui/home/HomeScenes.h"
#include "ui/home/HomeServices.h"
#include "ui/home/ModeSelectController.h"
#include "ui/home/WeekSelect.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection/SelectCharacterViewUI.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/settings/SettingController.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/RegularEventButtonController.h"
#include "ui/toolkit/SceneController.h"
#include "ui/toolkit/TextScroller.h"

namespace app {
namespace {

using game::GameMode;
using game::LevelController;
using game::SceneController;

// Interstitials are answered inside the call with false, so a flow that waits for one goes
// straight on. A rewarded ad is only noted down: its three callbacks stay here until a test calls
// one, which lets a test look at the game while the ad is still open and then choose how it ends.
class RecordingAds : public game::test::SceneAdsDouble {
 public:
  int interstitials = 0;
  int rewarded = 0;
  // These belong to the latest rewarded request and are empty before the first one. Calling an
  // empty std::function throws, so tests first check or wait for rewarded to be 1.
  std::function<void()> onReward, onNoAds, onSkipped;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    ++interstitials;
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()> reward, std::function<void()> noAds, std::function<void()> skipped,
                      bool) override {
    ++rewarded;
    onReward = std::move(reward);
    onNoAds = std::move(noAds);
    onSkipped = std::move(skipped);
  }
};

// Keeps the message and the buttons of the last question in place of drawing it. Hide only counts
// and leaves the buttons as they are, so a test can press a button again after the question was
// taken down.
class RecordingPopup : public game::test::PopupDouble {
 public:
  int shown = 0, hidden = 0;
  std::string message;
  Buttons buttons;
  void ShowWithIcon(const std::string&, const std::string& m, const Buttons& b, bool) override {
    ++shown;
    message = m;
    buttons = b;
  }
  void Hide() override { ++hidden; }
  // Runs the first button that has this label and a non-empty action. A button whose action is
  // empty counts as missing and fails the test, as does a wrong label.
  void Press(const std::string& label) {
    for (auto& [text, action] : buttons)
      if (text == label && action) {
        // The action is copied before it runs because it may put up another question, which
        // overwrites buttons and would destroy the function while it is executing. The return
        // straight after it keeps the loop from going on over a changed list.
        auto run = action;
        run();
        return;
      }
    ADD_FAILURE() << "no button " << label;
  }
};

// Unless loadAtOnce is set, a load request stays in pending until the test calls it, so a test
// picks the moment at which the ad arrives. The shows are only counted.
class RecordingAppOpenAds : public game::IAppOpenAds {
 public:
  int loads = 0, shows = 0;
  bool loadAtOnce = false;
  std::function<void()> pending;
  void AppOpen_LoadAds(std::function<void()> onLoaded) override {
    ++loads;
    if (loadAtOnce && onLoaded) onLoaded();
    else pending = std::move(onLoaded);
  }
  void AppOpen_ShowAdIfAvailable(bool) override { ++shows; }
};

// Tests run the registered game with the ads, popup, toast and app-open slots taken over by
// recorders. The recorders are made once per test and put in again by each Relaunch, so their
// counts run on across relaunches, and a test that loops over launches clears the counts it
// compares.
class HomeScreensTest : public engine::EngineTest {
 protected:
  // Members are built before SetUp runs, so this one and the next meet the service slots as they
  // were before Install fills them. That matters because a hook such as showToast captures this
  // fixture and must not be left in a slot after the test.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  engine::SlotRestore keep{game::SongServices::isDownloaded,
                           game::LevelServices::host,
                           game::SongDataLoaderController::isRemoteConfigLoaded,
                           game::HomeServices::appOpenAds,
                           game::HomeServices::countryLookup,
                           game::HomeServices::weekBanners};
  // The order counts: the engine's own set-up comes first, then the platform with its fake
  // analytics, then the recorders, and Install last because it hands those recorders out. The
  // catalogue address is noted here so that TearDown can put it back after a test that points it
  // elsewhere.
  void SetUp() override {
    EngineTest::SetUp();
    StartPlatform();
    songDataUrl_ = game::GameConfig::SONG_DATA_URL;
    ads = std::make_shared<RecordingAds>();
    popup = std::make_shared<RecordingPopup>();
    appOpen = std::make_shared<RecordingAppOpenAds>();
    Install();
  }
  // Also run by Relaunch, so it has to set everything a fresh run needs. RegisterGame goes first
  // and the recorders after it, so whatever registration puts into these slots is replaced rather
  // than the other way round.
  void Install() {
    RegisterGame();
    // As later in a run: the login bonus popup has opened by itself already.
    game::PlayerDataStore::ThisRun().loginBonusShown = true;
    game::SceneFlowServices::ads = ads;
    // The day's ad offer before an interstitial is the interstitial-after-song journey's.
    game::AdsManager::OfferAccumulatedReward() = false;
    game::SceneFlowServices::popup = popup;
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    game::HomeServices::appOpenAds = appOpen;
    // Null unless a test assigns the field, and then the slot is left as registration made it. A
    // test that sets the field must call Relaunch afterwards for it to reach the slot.
    if (countryLookup) game::HomeServices::countryLookup = countryLookup;
  }
  // A new run of the game on the same device: the stored settings stay.
  void Relaunch() {
    // The events are copied out first because StartPlatform below installs a new analytics fake,
    // after which the old one can no longer be read through analytics_.
    for (const auto& e : analytics_->DesignEventIds()) pastEvents_.push_back(e);
    engine::EngineLoop::ResetEngine();
    // The per-run flags live outside the engine's reset, so they are cleared separately. Without
    // this the next run would still count as the same run, with its once-per-run steps already
    // done.
    game::PlayerDataStore::ResetRunFlags();
    StartPlatform();
    Install();
  }
  // Ownership of the fake goes to the platform services, so the plain pointer is taken before the
  // move and only borrows it. It is good until the next StartPlatform.
  void StartPlatform() {
    platform::PlatformServices::Start({});
    auto analytics = std::make_unique<platform::FakeAnalyticsService>();
    analytics_ = analytics.get();
    platform::PlatformServices::Install(std::move(analytics));
  }
  // The hooks and settings changed by single tests are static and would carry over into the next
  // test. The search hook in particular captures a local vector of its test by reference, so it
  // must be cleared before anything can call it again. The base class comes down last.
  void TearDown() override {
    game::HomeScenes::buildFreePlay = nullptr;
    game::HomeScenes::buildCharacterView = nullptr;
    game::ModeSelectController::startSearchSong = nullptr;
    game::GameConfig::IS_GO_TO_SCENE_GAME_IN_FIRST_TIME = 0;
    game::GameConfig::DOWNLOAD_WEEK_ENABLE = 1;
    game::GameConfig::LOCAL_ADS_BANNER_ENABLE = 1;
    game::GameConfig::TUTORIAL_SONG_ID = "";
    game::GameConfig::SONG_DATA_URL = songDataUrl_;
    EngineTest::TearDown();
  }

  // This test's design events, earlier runs of the game first.
  std::vector<std::string> DesignEvents() const {
    // Joining the runs lets a test count an event over several launches, such as one that should
    // be sent in the first run and not again.
    std::vector<std::string> all = pastEvents_;
    for (const auto& e : analytics_->DesignEventIds()) all.push_back(e);
    return all;
  }
  // The whole id must be equal, so a label that differs in case or spacing is not found.
  bool HasEvent(const std::string& id) const {
    for (const auto& e : DesignEvents())
      if (e == id) return true;
    return false;
  }

  static std::string Active() { return engine::SceneManager::GetActiveScene().name; }

  // A player's tap: down on the button's centre, up a frame later.
  bool Tap(const std::string& path) { return PlayerTap(path); }

  // Loads the scene but runs no frames, so the start-up is still ahead when this returns. Callers
  // wait for isHomeLoaded before tapping, or act in between to catch the start-up at work.
  game::HomeController* LoadHome() {
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_HOME);
    return engine::Object::FindObjectOfType<game::HomeController>();
  }
  // Goes to the hub directly, without the home screen's start-up. The two frames let the hub set
  // itself up before it is used. Each call builds a new hub, so pointers into the earlier one must
  // not be kept.
  game::ModeSelectController* LoadHub() {
    engine::SceneManager::LoadSceneNow(SceneController::SCENE_MODE_SELECT);
    RunFrames(2);
    return game::ModeSelectController::ins;
  }

  std::shared_ptr<RecordingAds> ads;
  std::shared_ptr<RecordingPopup> popup;
  std::shared_ptr<RecordingAppOpenAds> appOpen;
  std::vector<std::string> toasts;
  std::shared_ptr<game::ICountryLookup> countryLookup;
  // Borrowed from the platform services and replaced at each StartPlatform.
  platform::FakeAnalyticsService* analytics_ = nullptr;
  std::string songDataUrl_;
  std::vector<std::string> pastEvents_;
};

// ---- home ----

TEST_F(HomeScreensTest, TheFirstFourLaunchesWaitForNoAppOpenAdTheFifthWaitsUpToItsBound) {
  struct Case {
    int launchesBefore;
    bool adWaited;
  };
  // The stored number is that of the launches already made: 0 makes this the first, 3 the fourth
  // and 4 the fifth. The last two stand on either side of the limit, so moving it by one launch
  // either way fails a case.
  for (const Case c : {Case{0, false}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.launchesBefore + 1);
    Relaunch();
    // Set after Relaunch and before home loads, because stored settings outlive a relaunch and the
    // count of the previous case would otherwise be raised further.
    game::PlayerDataStore::SetNumTimePlayGame(c.launchesBefore);
    game::HomeController* home = LoadHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
    EXPECT_EQ(game::PlayerDataStore::GetNumTimePlayGame(), c.launchesBefore + 1);
    EXPECT_EQ(appOpen->loads, 1) << "asked once per run; the ad layer decides by launch count";
    const float waited = home->loadState()->timeLoading;
    const float step = engine::Time::fixedDeltaTime();
    if (c.adWaited) {
      // Fixed steps until the bound: no ad came.
      EXPECT_GE(waited, static_cast<float>(game::GameConfig::TIME_WAIT_LOAD_APP_OPEN_ADS) - 1e-4f);
      // The wait grows in whole fixed steps, so it can end up to one step beyond the bound. The
      // small extra allowance covers rounding in the summed floats.
      EXPECT_LE(waited, static_cast<float>(game::GameConfig::TIME_WAIT_LOAD_APP_OPEN_ADS) + step + 1e-4f);
    } else {
      EXPECT_LE(waited, step + 1e-6f) << "no waiting for an ad that is never asked for";
    }
    // The same recorder serves the next relaunch, so its count has to start from zero for the
    // check of one load per run. After the last case this also readies the check that coming back
    // home asks for none.
    appOpen->loads = 0;
  }
  // Back home later in the same run: no count, no ad, no wait.
  ASSERT_TRUE(Tap("btnEnter"));
  ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_MODE_SELECT; }, 600));
  ASSERT_TRUE(Tap("btnHome"));
  ASSERT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<game::HomeController>() != nullptr; }, 600));
  game::HomeController* again = engine::Object::FindObjectOfType<game::HomeController>();
  ASSERT_TRUE(RunUntil([&] { return again->isHomeLoaded; }, 600));
  // The last case stored 4 and its launch made it 5. A count of 6 would mean that coming back from
  // the hub is taken for a launch.
  EXPECT_EQ(game::PlayerDataStore::GetNumTimePlayGame(), 5);
  EXPECT_EQ(appOpen->loads, 0);
  EXPECT_LE(again->loadState()->timeLoading, engine::Time::fixedDeltaTime() + 1e-6f);
}

TEST_F(HomeScreensTest, AnAppOpenAdIsShownOnlyWhileTheStartUpStillLoads) {
  // With 7 stored this is the eighth launch, past the four that do not wait, so the start-up is
  // still held open when the ad arrives.
  game::PlayerDataStore::SetNumTimePlayGame(7);
  game::HomeController* home = LoadHome();
  ASSERT_TRUE(RunUntil([&] { return appOpen->loads == 1; }, 10));
  appOpen->pending();  // loaded during the start-up
  EXPECT_EQ(appOpen->shows, 1);
  ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
  // Called directly because the recorder's callback has been used already. Home is loaded by now,
  // so an ad turning up must not cover the screen: shows stays at 1.
  home->OnOpenAdsLoaded();  // a late one
  EXPECT_EQ(appOpen->shows, 1);
}

TEST_F(HomeScreensTest, TheCatalogueWaitEndsByItselfAfterItsBoundAndTheFetchGoesOnBehind) {
  // The catalogue does not come: the start goes on after the bound by the wall clock.
  bool remoteConfigIn = false;
  game::SongDataLoaderController::isRemoteConfigLoaded = [&] { return remoteConfigIn; };
  game::GameConfig::TIME_WAIT_LOAD_SONG_DATA = 1;
  game::HomeController* home = LoadHome();
  // A timeLoading above zero shows that the waiting has begun. Starting the clock only now leaves
  // the scene's own set-up out of the measured time.
  ASSERT_TRUE(RunUntil([&] { return home->loadState() && home->loadState()->timeLoading > 0; }, 600));
  const auto began = std::chrono::steady_clock::now();
  engine::LogCapture log;
  // The bound is counted in real seconds, so frames run as fast as the machine allows would tell
  // nothing. The 30 seconds are only the limit at which the test gives up.
  ASSERT_TRUE(engine::EngineLoop::RunUntilByClock([&] { return home->isHomeLoaded; }, 30));
  // The bound is 1 second, and 900 ms are asked for because the wait had already started a little
  // before the clock was read.
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(900)) << "the bound is waited out";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "goes on with the songs it has"));
  EXPECT_EQ(popup->shown, 0) << "no question was needed";
  game::SongDataLoaderController* loader = game::SongDataLoaderController::ins;
  ASSERT_NE(loader, nullptr);
  EXPECT_FALSE(loader->isDownloadedSongData) << "the fetch is still on";
  // The player goes in; the loader is still there to take the catalogue when it comes.
  ASSERT_TRUE(Tap("btnEnter"));
  ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_MODE_SELECT; }, 600));
  // The same pointer as on the home screen shows that the loader outlived the change of scene. One
  // rebuilt by the hub would have lost the fetch under way.
  EXPECT_EQ(game::SongDataLoaderController::ins, loader);
  remoteConfigIn = true;
  RunFrames(2);
  // Either flag will do: within the two frames the fetch may have only begun or may already be
  // finished.
  EXPECT_TRUE(loader->isStartDownloadSongData || loader->isDownloadedSongData) << "the fetch carries on behind";
}

TEST_F(HomeScreensTest, TheCatalogueWaitEndsEarlyOnlyOnAConfirmedSkip) {
  // The catalogue never arrives, and the bound is far off.
  game::SongDataLoaderController::isRemoteConfigLoaded = [] { return false; };
  // At 60 seconds the bound cannot end the wait within this test, so whatever ends it must be the
  // skip.
  game::GameConfig::TIME_WAIT_LOAD_SONG_DATA = 60;
  game::HomeController* home = LoadHome();
  ASSERT_TRUE(RunUntil([&] { return home->loadState() && home->loadState()->timeLoading > 0; }, 600));
  RunSeconds(2);
  ASSERT_FALSE(home->isHomeLoaded);
  ASSERT_TRUE(Tap("BtnSkip"));
  EXPECT_EQ(popup->shown, 1);
  EXPECT_TRUE(home->loadState()->isShowingDialogConfirmSkipDownloadSong);
  popup->Press("No");
  RunSeconds(1);
  EXPECT_FALSE(home->isHomeLoaded) << "No keeps the wait";
  EXPECT_FALSE(home->loadState()->isShowingDialogConfirmSkipDownloadSong);
  ASSERT_TRUE(Tap("BtnSkip"));
  EXPECT_EQ(popup->shown, 2);
  const int hiddenBefore = popup->hidden;
  popup->Press("Yes");
  // The recorder still holds the buttons after Hide, so this repeats the answer as a quick double
  // tap would. The second press must not take down a popup that is no longer this question, which
  // the single extra hide below checks.
  popup->Press("Yes");  // a second press of the same question
  ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 10));
  EXPECT_EQ(popup->hidden, hiddenBefore + 1) << "the question is taken down once, nothing else";
  // The player goes in with the catalogue already there.
  ASSERT_TRUE(Tap("btnEnter"));
  ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_MODE_SELECT; }, 600));
}

TEST_F(HomeScreensTest, AFirstLaunchPlaysTheTutorialOnlyWhenTheCatalogueHasIt) {
  struct Case {
    const char* tutorial;
    const char* heldScene;
    bool tutorialPlay;
  };
  // The setting asks for a play on the first launch in both cases; only the catalogue differs. A
  // tutorial id that it does not hold leads to the hub, so a wrong setting cannot send a new
  // player into a play without a song.
  for (const Case c : {Case{"tutorial", "Game", true}, Case{"no-such-song", "ModeSelect5", false}}) {
    SCOPED_TRACE(c.tutorial);
    Relaunch();
    game::PlayerDataStore::SetNumTimePlayGame(0);
    game::GameConfig::IS_GO_TO_SCENE_GAME_IN_FIRST_TIME = 1;
    game::GameConfig::TUTORIAL_SONG_ID = c.tutorial;
    game::HomeController* home = LoadHome();
    ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
    // The home screen only holds the scene that its enter button will open. Nothing has been
    // tapped yet, so the held name is checked and not the active scene.
    EXPECT_EQ(home->targetScene(), c.heldScene);
    EXPECT_EQ(game::PlayerDataStore::ThisRun().tutorialPlay, c.tutorialPlay);
    if (c.tutorialPlay) {
      EXPECT_EQ(LevelController::ins->gameMode, GameMode::FreePlay);
      EXPECT_EQ(LevelController::ins->GetCurrentSong()->id, "tutorial");
    }
  }
}

// The first launch's tutorial play, won and lost: its pause button is
// hidden, its end brings the tutorial's dialogue, and the game goes home
// instead of a result or game-over screen.
TEST_F(HomeScreensTest, TheFirstLaunchsTutorialEndsWithItsDialogueThenHome) {
  // Both ends are played because each brings its own dialogue script. The second round needs the
  // Relaunch and a launch count of 0 again, or it would no longer be a first launch.
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "won" : "lost");
    Relaunch();
    game::PlayerDataStore::SetNumTimePlayGame(0);
    game::GameConfig::IS_GO_TO_SCENE_GAME_IN_FIRST_TIME = 1;
    game::GameConfig::TUTORIAL_SONG_ID = "tutorial";
    game::HomeController* home = LoadHome();
    ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
    ASSERT_TRUE(Tap("btnEnter"));
    ASSERT_TRUE(RunUntil([] { return game::RunningPlay::Controller() != nullptr; }, 600));
    game::GameController* gc = game::RunningPlay::Controller();
    // Auto play hits the notes and wins. With it off nobody taps, and the play is lost by misses.
    game::GameConfig::AUTO_PLAY = win;
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
    auto* ui = engine::Object::FindObjectOfType<game::GameUI>();
    ASSERT_TRUE(ui && ui->buttonPause);
    EXPECT_FALSE(ui->buttonPause->activeSelf()) << "the first play is played through";
    const std::string script = win ? game::TutorialController::kWinScript : game::TutorialController::kLoseScript;
    game::Dialog* shown = nullptr;
    // Dialogues are searched by the script's id and by being visible, so one that is loaded but
    // hidden, or the script of the other outcome, does not count. The generous limit has to cover
    // the play itself as well, since that must end before the dialogue comes.
    ASSERT_TRUE(RunUntil(
        [&] {
          for (game::Dialog* d : engine::Object::FindObjectsOfType<game::Dialog>())
            if (d->dialogTextId == script && d->gameObject()->activeInHierarchy()) shown = d;
          return shown != nullptr;
        },
        60 * 60 * 4));
    EXPECT_FALSE(game::PlayerDataStore::ThisRun().tutorialPlay) << "once only";
    // A dialogue can take more than one skip, so it is skipped again after every 30 frames until
    // it has gone. The 40 rounds keep a dialogue that never closes from hanging the test; the wait
    // for the home scene then fails instead.
    for (int i = 0; i < 40 && shown && shown->gameObject()->activeInHierarchy(); ++i) {
      RunFrames(30);
      if (shown) shown->OnSkip();
    }
    ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_HOME; }, 60 * 10));
    game::GameConfig::AUTO_PLAY = false;
  }
}

TEST_F(HomeScreensTest, TheVersionIsReportedOnceAndTheCountryLookedUpUntilKnown) {
  int lookups = 0;
  class Lookup : public game::ICountryLookup {
   public:
    explicit Lookup(int& n) : n_(n) {}
    void GetCurrentGeoCountry(std::function<void(std::optional<std::string>)> done) override {
      // The first lookup finds nothing and later ones answer VN. The counter belongs to the test
      // and is held by reference, so it keeps counting across the relaunches.
      done(++n_ == 1 ? std::nullopt : std::optional<std::string>("VN"));
    }

   private:
    int& n_;
  };
  countryLookup = std::make_shared<Lookup>(lookups);
  // The first run's lookup fails, the second run asks again and stores VN, and the third finds the
  // stored code and does not ask: two lookups over three runs.
  for (int run = 0; run < 3; ++run) {
    Relaunch();
    game::HomeController* home = LoadHome();
    ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
  }
  int versions = 0;
  // The name and version are joined first, then compared, and the true or false result is added as
  // 1 or 0. As the list covers the three runs, a version reported at each start would give 3.
  for (const auto& e : DesignEvents()) versions += e == "Application:Version:" + game::GameConfig::GAME_VERSION_STR;
  EXPECT_EQ(versions, 1);
  EXPECT_EQ(lookups, 2) << "a failed lookup is tried again at the next start-up, a known country never";
  EXPECT_EQ(game::PlayerDataStore::GetCountryCode(), "VN");
}

TEST_F(HomeScreensTest, TheStoryWeekShowsItsBestOnlyOnceItHasOne) {
  LoadHub();
  ASSERT_TRUE(Tap("btnStoryMode"));
  game::WeekSelect* weeks = game::WeekSelect::ins;
  ASSERT_TRUE(weeks && weeks->highScore);
  EXPECT_FALSE(weeks->highScore->gameObject()->activeSelf()) << "a week never played shows no best";
  LevelController* level = LevelController::ins;
  const auto songs = level->GetWeekSong(level->currentWeek);
  ASSERT_FALSE(songs.empty());
  // The key must be built exactly as the week screen reads it: the mode, the event's text, then
  // "week-" in front of the week id. For the id week-demo the last part therefore reads
  // week-week-demo, and a key without the repeated prefix would leave the best hidden.
  game::LevelProgress::SetHighScoreIfHigher(level->gameMode, level->EventIdText() + "week-" + songs.front()->weekId,
                                            23456);
  // A score written to the progress does not reach a card already drawn. Showing the week again is
  // what reads it.
  ASSERT_TRUE(weeks->ShowCurrentWeek());
  EXPECT_TRUE(weeks->highScore->gameObject()->activeSelf());
  EXPECT_EQ(weeks->highScore->textUI->text, "23,456");
}

// Taps on the story panel's empty parts stay on it: the hub's buttons behind
// it do nothing.
TEST_F(HomeScreensTest, TheStoryPanelKeepsTapsOffTheHubBehindIt) {
  LoadHub();
  ASSERT_TRUE(Tap("btnStoryMode"));
  engine::GameObject* story = app::UiRoute::FindTarget({"StoryMode"});
  ASSERT_TRUE(story && story->activeInHierarchy());
  const std::string screen = LevelController::ins->screenName;
  int behind = 0;
  for (const char* name : {"btnFreePlay", "btnCharacters", "btnMods", "btnMusic", "btnMore", "btnHome"}) {
    engine::GameObject* button = app::UiRoute::FindTarget({"Menu", name});
    // Buttons that are absent or hidden in this build of the hub are passed over, so the list may
    // name more than are there. The count at the end makes sure that some were tried.
    if (!button || !button->activeInHierarchy()) continue;
    const std::optional<engine::Vector2> point = app::UiRoute::ScreenCentre(button);
    ASSERT_TRUE(point) << name;
    const auto hits = engine::EventSystem::RaycastAll(*point);
    ASSERT_FALSE(hits.empty()) << name;
    engine::GameObject* top = hits.front();
    bool onPanel = false;
    // Walks from the topmost object up through its parents, since a tap usually hits a picture or
    // text deep inside the panel rather than the panel itself.
    for (engine::Transform* t = top->transform(); t && !onPanel; t = t->parent()) onPanel = t->gameObject() == story;
    // A panel control in this place would rightly react to the tap, so the point is left out. The
    // panel's Backdrop is its empty part and is tested. A hit outside the panel is tested too, as
    // that is the very case in which the hub would answer.
    if (onPanel && top->name != "Backdrop") continue;  // one of the panel's own controls stands there
    ++behind;
    // A raw touch at the point is used because the button below is covered: the question is what a
    // finger there reaches, not whether the button can be pressed.
    engine::Input::Inject(engine::InputEvent::TouchDown(0, *point));
    engine::EngineLoop::RunFrame();
    engine::Input::Inject(engine::InputEvent::TouchUp(0, *point));
    RunFrames(3);
    EXPECT_TRUE(story->activeInHierarchy()) << "a tap over " << name;
    EXPECT_EQ(LevelController::ins->screenName, screen) << "a tap over " << name;
    for (const char* other : {"more", "character", "FreePlay", "Settings"}) {
      engine::GameObject* opened = app::UiRoute::FindTarget({other});
      EXPECT_FALSE(opened && opened->activeInHierarchy()) << "a tap over " << name << " opened " << other;
    }
  }
  // Without this the test would pass with nothing tried if each button were hidden or lay under
  // one of the panel's controls.
  EXPECT_GT(behind, 0) << "some hub button stands behind an empty part of the panel";
}

// A track name too wide for its line runs across it; the others stand still.
TEST_F(HomeScreensTest, AStoryWeeksTrackNameTooWideForItsLineScrolls) {
  LoadHub();
  ASSERT_TRUE(Tap("btnStoryMode"));
  game::WeekSelect* weeks = game::WeekSelect::ins;
  LevelController* level = LevelController::ins;
  const auto songs = level->GetWeekSong(level->currentWeek);
  ASSERT_GE(songs.size(), 2u);
  const std::string name = songs.front()->songName;
  // The name is changed in the catalogue's own song, which the card reads when it is drawn. It is
  // put back as soon as the card has its text, so that nothing else sees the long name.
  songs.front()->songName = "A Name Far Too Long To Stand Still On The Week Card's Track Line";
  ASSERT_TRUE(weeks->ShowCurrentWeek());
  songs.front()->songName = name;
  ASSERT_GE(weeks->listTracks.size(), 2u);
  auto* wide = weeks->listTracks[0]->gameObject()->GetComponent<game::TextScroller>();
  // The second track is the control: if every line scrolled whatever its width, the check on the
  // first alone would still pass.
  auto* plain = weeks->listTracks[1]->gameObject()->GetComponent<game::TextScroller>();
  ASSERT_TRUE(wide && plain);
  EXPECT_TRUE(wide->runningPass()) << "the long name runs";
  EXPECT_FALSE(plain->runningPass());
  const float at = weeks->listTracks[0]->rectTransform()->anchoredPosition.x;
  RunFrames(30);
  EXPECT_GT(weeks->listTracks[0]->rectTransform()->anchoredPosition.x, at) << "left to right";
}

TEST_F(HomeScreensTest, APromotionLinkOpensTheHubOnItsSubScreenAndWeek) {
  game::HomeController* home = LoadHome();
  ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
  // The pair is the sub-screen's name and the id that picks the week. Here week-tutorial becomes
  // week 1, while a hub opened without a link would choose its own week.
  home->OnLoadFreePlayScene({"StoryMode", "week-tutorial"});
  ASSERT_TRUE(RunUntil([] { return game::ModeSelectController::ins != nullptr; }, 600));
  RunFrames(2);
  EXPECT_EQ(LevelController::ins->currentWeek, 1) << "the tutorial's week";
  EXPECT_EQ(LevelController::ins->screenName, "StoryMode");
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "StoryMode");
  EXPECT_TRUE(game::WeekSelect::ins && game::WeekSelect::ins->gameObject()->activeInHierarchy());
}

TEST_F(HomeScreensTest, ABannerClickForAnUnknownGroupOpensFreePlayOnTheSameWeek) {
  game::HomeController* home = LoadHome();
  ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
  // Week 2 is set beforehand so that an unchanged week can be told from one reset to 0. An id that
  // matches no group is still kept as the screenId, but it must not move the week.
  LevelController::ins->currentWeek = 2;
  game::MatchedGameClickedEvent clicked;  // bound as a banner's scene data binds it
  clicked.AddPersistentListener(home, &game::HomeController::OnLoadFreePlayScene);
  clicked.Invoke({"FreePlay", "no-such-group"});
  ASSERT_TRUE(RunUntil([] { return game::ModeSelectController::ins != nullptr; }, 600));
  RunFrames(2);
  EXPECT_EQ(LevelController::ins->currentWeek, 2);
  EXPECT_EQ(LevelController::ins->screenId, "no-such-group");
  EXPECT_EQ(LevelController::ins->gameMode, game::GameMode::FreePlay);
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "FreePlay");
}

TEST_F(HomeScreensTest, HomeOpensTheSettingsAndTheBackKeyAsksBeforeQuitting) {
  game::HomeController* home = LoadHome();
  ASSERT_TRUE(RunUntil([&] { return home->isHomeLoaded; }, 600));
  ASSERT_TRUE(Tap("btnSettings"));
  auto* settings = engine::Object::FindObjectOfType<game::SettingController>();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
  game::SettingsScreen::Close();
  RunFrame();
  auto* question = engine::Object::FindObjectOfType<game::ExitGamePopup>();
  ASSERT_NE(question, nullptr) << "the home scene carries the quit question";
  EXPECT_FALSE(question->isShown());
  engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
  RunFrame();
  EXPECT_TRUE(question->isShown());
  ASSERT_TRUE(Tap("BtnNo"));
  EXPECT_FALSE(question->isShown());
  // Answering No must close the question and nothing more. Quitting is a lasting flag, so a quit
  // asked for by mistake would show here.
  EXPECT_FALSE(engine::Application::isQuitting());
}

// ---- the mode hub ----

TEST_F(HomeScreensTest, TheCharactersButtonOpensTheCharacterViewOnTheHeroesAndBackClosesIt) {
  game::ModeSelectController* hub = LoadHub();
  ASSERT_NE(hub->selectCharacterViewUI, nullptr);
  game::SelectCharacterViewUI* view = hub->selectCharacterViewUI.get();
  // The stage on which the hero stands is switched apart from the view. It has to be off whenever
  // the view is closed, and the hub's backdrop has to be off while it is on, or the backdrop would
  // hide the hero.
  engine::GameObject* stage = view->listHeroes->tCharacterShow->gameObject();
  engine::GameObject* backdrop =
      engine::GameObject::Find("ModeSelectCanvas")->transform()->Find("Backdrop")->gameObject();
  engine::GameObject* menu = UiRoute::FindTarget({"Menu"});
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(stage->activeSelf()) << "no stage behind the hub's menu";
  ASSERT_TRUE(Tap("btnCharacters"));
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "character");
  EXPECT_TRUE(view->gameObject()->activeInHierarchy());
  // The collections are asked of the network in real time (and fail here).
  engine::EngineLoop::RunUntilByClock([&] { return view->listHeroes->gameObject()->activeInHierarchy(); }, 60);
  ASSERT_TRUE(view->listHeroes->gameObject()->activeInHierarchy()) << "the hero list opens once the fetches end";
  EXPECT_TRUE(stage->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf()) << "the stage shows through";
  EXPECT_FALSE(menu->activeSelf());
  // Its song list, then back to the hub's menu.
  ASSERT_TRUE(Tap("character/btnSongs"));
  ASSERT_TRUE(RunUntil([&] { return view->listSongs->gameObject()->activeInHierarchy(); }, 600));
  EXPECT_FALSE(view->listHeroes->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Tap("character/btnBack"));
  EXPECT_FALSE(view->gameObject()->activeInHierarchy());
  EXPECT_FALSE(stage->activeSelf());
  EXPECT_TRUE(backdrop->activeSelf());
  EXPECT_TRUE(menu->activeSelf());
  // The default of "x" tells a stored empty text from a key that is missing. Going back must store
  // the empty text, so that the next visit opens the menu and not the character view.
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", "x"), "");
  ASSERT_TRUE(Tap("btnFreePlay")) << "the hub answers again";
}

// Stands in for a free-play screen: notes the mode its activation sees.
class ModeProbe : public engine::Behaviour {
 public:
  // The list belongs to the test and must outlive the panel. The check for null in OnEnable covers
  // a probe that is enabled before the list has been assigned.
  std::vector<GameMode>* seen = nullptr;
  void OnEnable() override {
    if (seen && LevelController::ins) seen->push_back(LevelController::ins->gameMode);
  }
};

TEST_F(HomeScreensTest, ModeButtonsPassThroughTheirModeAndEndOnTheSubScreensMode) {
  struct Case {
    void (game::ModeSelectController::*op)();
    const char* subScreen;
    GameMode duringActivation;
    GameMode after;
    const char* label;
  };
  // Some buttons set one mode while their screen opens and leave another behind. The bounce way
  // button, for example, activates the screen in BouncewayFreePlay and ends in FreePlay. A check
  // after the click alone would miss the first of the two.
  const Case cases[] = {
      {&game::ModeSelectController::OnClickFreePlayBounceway, "FreePlay", GameMode::BouncewayFreePlay,
       GameMode::FreePlay, "Bounce way"},
      {&game::ModeSelectController::OnClickCharacterTestMode, "CharacterTest", GameMode::CharacterTest,
       GameMode::CharacterTestV2, "Character test"},
      {&game::ModeSelectController::OnClickCharacterTestV2Mode, "CharacterTest", GameMode::CharacterTestV2,
       GameMode::CharacterTestV2, "Character test V2"},
      {&game::ModeSelectController::OnClickFreePlayShottingGame, "FreePlayShotting", GameMode::FreePlayShottingGame,
       GameMode::FreePlayShottingGame, "Shotting"},
      {&game::ModeSelectController::OnClickPracticeFreePlay, "PracticeFreePlay", GameMode::PracticeFreePlay,
       GameMode::PracticeFreePlay, "PracticeFreePlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    game::ModeSelectController* hub = LoadHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(LevelController::ins->gameMode, GameMode::StoryMode) << "a first visit is in story mode";
    std::vector<GameMode> seen;
    // The probe stands in for the hub's own screen of that name.
    std::erase_if(hub->subScenes, [&](const auto& screen) { return screen && screen->name == c.subScreen; });
    engine::GameObject* panel = engine::GameObject::CreateUI(c.subScreen);
    // Switched off before the probe is added, so that OnEnable is left for the hub's own
    // activation. Together with the check for exactly one entry this shows that the hub opens the
    // screen once.
    panel->SetActive(false);
    panel->AddComponent<ModeProbe>()->seen = &seen;
    hub->subScenes.emplace_back(panel);
    (hub->*c.op)();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.duringActivation);
    EXPECT_EQ(LevelController::ins->gameMode, c.after);
    EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), c.subScreen);
    EXPECT_TRUE(HasEvent(std::string("INavigationMenu:click:") + c.label));
    // Left in place, the stored name would make the next case's hub open this sub-screen by
    // itself, and that case would not begin in story mode.
    engine::Settings::DeleteKey("ModeSelect5subScene");
  }
}

TEST_F(HomeScreensTest, TheFreePlayButtonOpensTheFreePlayScreenAndSearchLinksSearchIt) {
  std::vector<std::string> searched;
  // The builder hands over a hidden screen, so the check after the tap shows that the hub itself
  // brings it up.
  game::HomeScenes::buildFreePlay = [](engine::Transform* area) {
    engine::GameObject* screen = engine::GameObject::CreateUI("FreePlay", area);
    screen->SetActive(false);
    return screen;
  };
  game::ModeSelectController::startSearchSong = [&](engine::GameObject* screen, const std::string& text) {
    searched.push_back((screen ? screen->name : "none") + ":" + text);
  };
  game::ModeSelectController* hub = LoadHub();
  ASSERT_NE(hub->freePlayController, nullptr);
  ASSERT_TRUE(Tap("btnFreePlay"));
  EXPECT_TRUE(hub->freePlayController->activeSelf());
  EXPECT_EQ(LevelController::ins->gameMode, GameMode::FreePlay);
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "FreePlay");
  // A song name another screen stored for the hub: searched once, then forgotten.
  engine::Settings::SetString("ModeSelect5subScene", "search_Echo Bloom");
  hub = LoadHub();
  EXPECT_TRUE(hub->freePlayController->activeSelf());
  EXPECT_EQ(searched, (std::vector<std::string>{"FreePlay:Echo Bloom"}));
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "");
}

TEST_F(HomeScreensTest, ABusyHubIgnoresModeButtonsButStillOpensTheStoryWeeks) {
  game::ModeSelectController* hub = LoadHub();
  // Set by hand to stand for a load under way. The taps below still land on their buttons, which
  // is why Tap succeeds; it is the hub that declines to act on them.
  hub->isLoadingGame = true;
  ASSERT_TRUE(Tap("btnFreePlay"));
  EXPECT_EQ(LevelController::ins->gameMode, GameMode::StoryMode);
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "");
  ASSERT_TRUE(Tap("btnStoryMode"));
  EXPECT_TRUE(hub->weekSelect->gameObject()->activeInHierarchy());
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "StoryMode");
  // The start is refused while busy.
  ASSERT_TRUE(Tap("btnStartWeek"));
  RunSeconds(1);
  EXPECT_EQ(Active(), SceneController::SCENE_MODE_SELECT);
}

TEST_F(HomeScreensTest, ATryWeekAsksForOneAdOnceThePreparationPassesOnePercent) {
  game::ModeSelectController* hub = LoadHub();
  // The state is driven directly, without a load, so the limit can be tested exactly: 0.005 asks
  // for nothing, 0.01 asks once, and the final 1.0 does not ask a second time.
  auto state = std::make_shared<game::ModeSelectController::TryWeekAdState>(hub);
  state->OnLoadProgress(0.005f);
  EXPECT_EQ(ads->rewarded, 0);
  state->OnLoadProgress(0.01f);
  EXPECT_EQ(ads->rewarded, 1);
  state->OnLoadProgress(1.0f);
  EXPECT_EQ(ads->rewarded, 1);
}

TEST_F(HomeScreensTest, TheAdOfALockedWeekUnlocksItAndItsOutcomeDecidesThePlay) {
  enum class Outcome { Watched, Skipped, NoAd };
  struct Case {
    Outcome outcome;
    GameMode mode;
    const char* event;
    const char* toast;
  };
  const Case cases[] = {
      {Outcome::Watched, GameMode::StoryMode, "WeekSelect:UnlockWeek:0", nullptr},
      {Outcome::Watched, GameMode::StoryModeNoteUp, "WeekSelect:NoteUpUnlockWeek:0", nullptr},
      {Outcome::Skipped, GameMode::StoryMode, nullptr, "This ad is skipped"},
      {Outcome::NoAd, GameMode::StoryMode, nullptr, "No ads or network is not available, please try again later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event ? c.event : c.toast);
    // The cases share one fixture without a relaunch, so the counts and toasts of the case before
    // would spoil the waits and checks of this one.
    ads->rewarded = 0;
    toasts.clear();
    game::ModeSelectController* hub = LoadHub();
    hub->OpenSubScreen(c.mode == GameMode::StoryMode ? "StoryMode" : "StoryModeNoteUp");
    game::LevelProgress::SetWeekUnlocked(c.mode, "week-demo", 0);
    // The locked state is written to disk first. A 1 found there later can then only have been
    // saved by the ad's reward, and not be left from the case before.
    ASSERT_TRUE(engine::Settings::Save());
    LevelController::ins->currentWeek = 0;  // the demo week
    game::WeekSelect::ins->ShowCurrentWeek();
    RunFrame();
    // The picker starts from the level's difficulty: step on to hard.
    for (int i = 0; i < 4 && LevelController::ins->gameDifficultMode != game::Difficulty::hard; ++i)
      ASSERT_TRUE(Tap("btnNextDifficulty"));
    ASSERT_EQ(LevelController::ins->gameDifficultMode, game::Difficulty::hard) << "the story plays hard";
    ASSERT_TRUE(Tap("btnTryWeek"));
    // The ad is requested only after the preparation has got going, some frames after the tap. Its
    // callbacks must not be used before this wait has succeeded.
    ASSERT_TRUE(RunUntil([&] { return ads->rewarded == 1; }, 600)) << "asked once the chart is ready";
    EXPECT_TRUE(hub->isLoadingGame);
    if (c.outcome == Outcome::Watched) ads->onReward();
    if (c.outcome == Outcome::Skipped) ads->onSkipped();
    if (c.outcome == Outcome::NoAd) ads->onNoAds();
    const bool watched = c.outcome == Outcome::Watched;
    EXPECT_EQ(LevelController::ins->IsWeekUnlocked(c.mode, 0), watched);
    if (watched) {
      // Saved as the advert pays: a run killed in the play keeps the week.
      const auto& disk = settings().committed();
      const std::string key =
          std::string("WeekUnlock-week-demo-") + (c.mode == GameMode::StoryMode ? "StoryMode" : "StoryModeNoteUp");
      EXPECT_TRUE(disk.count(key) && disk.at(key).intValue == 1) << key;
      EXPECT_TRUE(HasEvent(c.event));
      ASSERT_TRUE(RunUntil([&] { return hub->isLoadingSceneStarted(); }, 600)) << "on to the prepared play";
      EXPECT_EQ(LevelController::ins->GetCurrentSong()->id, "neon-stride");
      EXPECT_EQ(LevelController::ins->gameDifficultMode, game::Difficulty::hard);
      // The note-up case stops at the start of the scene load; only the story case is followed
      // into the play.
      if (c.mode == GameMode::StoryMode) {
        ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_GAME; }, 600));
      }
    } else {
      RunSeconds(1);
      EXPECT_EQ(Active(), SceneController::SCENE_MODE_SELECT);
      EXPECT_FALSE(hub->isLoadingGame) << "the hub answers again";
      ASSERT_EQ(toasts.size(), 1u);
      EXPECT_EQ(toasts[0], c.toast);
    }
  }
}

// The songs of a week outside the build, fetched by a recording downloader.
class WeekDownloader : public game::test::SongDownloaderDouble {
 public:
  std::vector<std::string> fetched;
  std::string failing;  // this song never arrives
  float progress = 0.5f;
  // A fetch notes the song, reports progress once and ends a frame later. A failure throws
  // nothing: the song is simply not added to done, so the caller has to ask IsLoaded afterwards to
  // learn how it went.
  engine::Routine CheckAndDownloadMap(std::shared_ptr<game::Song> song, bool, bool,
                                      std::function<void(float)> onProgress) override {
    fetched.push_back(song->id);
    if (onProgress) onProgress(progress);
    co_await engine::NextFrame();
    if (song->id != failing) done.push_back(song->id);
  }
  bool IsLoaded(const game::Song& song) override { return Has(song.id); }
  bool Has(const std::string& id) const { return std::find(done.begin(), done.end(), id) != done.end(); }
  // Holds the songs that have arrived, while fetched holds those asked for. Clearing this list
  // puts the week back to not downloaded.
  std::vector<std::string> done;
};

// Puts three songs of a week 2 outside the build into the catalogue, which
// runs no event here (an event's weeks would come first).
void AddDownloadWeek(LevelController& level) {
  // The new data is a copy, but its song pointers still lead to the same songs as before. That is
  // enough for dropping entries; a song that is to be changed needs a copy of its own, as below.
  auto data = std::make_shared<game::SongData>(*level.songData);
  // The weeks are gathered before the events are cleared, because the events are the only place
  // that ties these weeks to them. Clearing alone would leave their songs in the list as ordinary
  // weeks and shift the week under test.
  std::vector<std::string> eventWeeks;
  for (const auto& e : data->eventDataMasters)
    for (const auto& w : e->eventWeeksData) eventWeeks.push_back(w.weekId);
  data->eventDataMasters.clear();
  std::erase_if(data->listSong, [&](const auto& s) {
    return std::find(eventWeeks.begin(), eventWeeks.end(), s->weekId) != eventWeeks.end();
  });
  for (const char* id : {"far-one", "far-two", "far-three"}) {
    // Copied from a shipped song so that the fields not set here hold usable values. Making the
    // copy also leaves the shipped song with its own id and week.
    auto song = std::make_shared<game::Song>(*data->listSong.front());
    song->id = id;
    song->songName = id;
    song->week = 2;
    song->weekId = "week-far";
    song->isIncludeInBuild = false;
    data->listSong.push_back(song);
  }
  level.PrepareListSong(data);
  // Switching to another mode and back makes the level choose its story songs again, now from the
  // new data, and leaves it in the mode the tests expect.
  level.SetGameMode(GameMode::FreePlay);
  level.SetGameMode(GameMode::StoryMode);
}

TEST_F(HomeScreensTest, AWatchedAdUnlocksTheWeekButPlaysOnlyAPreparedChart) {
  auto downloader = std::make_shared<WeekDownloader>();
  // The first song of the week is the one a week's play starts with, so its failure leaves the
  // play without a chart even though other songs could be fetched.
  downloader->failing = "far-one";
  game::SceneFlowServices::downloader = downloader;
  game::ModeSelectController* hub = LoadHub();
  AddDownloadWeek(*LevelController::ins);
  hub->OpenSubScreen("StoryMode");
  LevelController::ins->currentWeek = 2;
  game::WeekSelect::ins->ShowCurrentWeek();
  ASSERT_TRUE(Tap("btnTryWeek"));
  ASSERT_TRUE(RunUntil([&] { return ads->rewarded == 1; }, 600));
  RunSeconds(1);  // the chart fails behind the ad
  ads->onReward();
  // Time is given for a play to start wrongly. The reward and the play are separate matters: the
  // player has paid with the ad and keeps the week, while the missing chart only ends the attempt
  // and frees the hub.
  RunSeconds(2);
  EXPECT_TRUE(LevelController::ins->IsWeekUnlocked(GameMode::StoryMode, 2)) << "the ad was watched";
  EXPECT_EQ(Active(), SceneController::SCENE_MODE_SELECT) << "nothing to play";
  EXPECT_FALSE(hub->isLoadingGame);
  EXPECT_FALSE(hub->isLoadingSceneStarted());
}

TEST_F(HomeScreensTest, AStoryStartOnAWeekWithoutSongsOnlyWarns) {
  game::ModeSelectController* hub = LoadHub();
  LevelController::ins->currentWeek = 6;
  // Both ways into a play are called directly, one after the other. With no songs neither may ask
  // for an ad or leave isLoadingGame set, since a set flag would block the hub from then on.
  hub->OnClickTryWeekWithAds();
  hub->OnClickStartStoryMode();
  RunSeconds(1);
  EXPECT_EQ(ads->rewarded, 0);
  EXPECT_FALSE(hub->isLoadingGame);
  EXPECT_EQ(Active(), SceneController::SCENE_MODE_SELECT);
}

TEST_F(HomeScreensTest, AnEventButtonLoadsOnlyASceneOfTheGame) {
  game::ModeSelectController* hub = LoadHub();
  // The text names no scene, so it must not reach the scene loader. The second call, with a real
  // scene name, shows that the button does work and that the first was turned away for its name.
  hub->OnClickEvent("../../etc/passwd");
  RunSeconds(1);
  EXPECT_FALSE(hub->isLoadingSceneStarted());
  hub->OnClickEvent(SceneController::SCENE_HOME);
  ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_HOME; }, 600));
  EXPECT_TRUE(HasEvent("INavigationMenu:click:OnClickEvent_Home"));
}

// Without a backend the rankings say they could not load; that notice holds
// the screen until it goes: a tap where BACK stands only sends it, and BACK
// works once it is gone.
TEST_F(HomeScreensTest, TheRankingsOfflineNoticeTakesATapOnBackAndOnlyGoes) {
  LoadHub();
  ASSERT_TRUE(Tap("btnMore"));
  RunFrames(10);  // MORE takes taps a moment after it shows
  ASSERT_TRUE(Tap("more/btnRanking"));
  ASSERT_TRUE(RunUntil([] { return Active() == SceneController::SCENE_LEADERBOARD; }, 600));
  ASSERT_TRUE(Tap("btnCloseName"));
  engine::GameObject* notice = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        notice = app::UiRoute::FindTarget({"BoardWarning"});
        // Seen: the loading cover over it gone.
        return notice && notice->activeInHierarchy() && app::UiRoute::WhyNotTappable({"BoardWarning"}).empty();
      },
      600));
  engine::GameObject* back = app::UiRoute::FindTarget({"BackCorner", "btnBack"});
  ASSERT_TRUE(back && back->activeInHierarchy());
  // The point is BACK's centre, but the touch goes in raw, since the notice lies over the button.
  // It is worked out while both are up, so the very same spot is tried.
  const std::optional<engine::Vector2> point = app::UiRoute::ScreenCentre(back);
  ASSERT_TRUE(point);
  engine::Input::Inject(engine::InputEvent::TouchDown(0, *point));
  engine::EngineLoop::RunFrame();
  engine::Input::Inject(engine::InputEvent::TouchUp(0, *point));
  RunSeconds(1);
  EXPECT_EQ(Active(), SceneController::SCENE_LEADERBOARD) << "the tap went through the notice to BACK";
  EXPECT_FALSE(notice->activeInHierarchy());
  // The same button tapped normally now leaves the rankings, which shows that the earlier tap was
  // stopped by the notice and that BACK itself was in order.
  ASSERT_TRUE(Tap("BackCorner/btnBack"));
  EXPECT_TRUE(RunUntil([] { return Active() != SceneController::SCENE_LEADERBOARD; }, 600));
}

// ---- the story weeks ----

TEST_F(HomeScreensTest, ARunningEventOfTheSongDataShowsOnTheHubTakesItsWeekAndCanBeEntered) {
  game::GameConfig::LOCAL_ADS_BANNER_ENABLE = 0;
  LoadHub();
  // Looked up anew at each use because every LoadHub builds another button, and a kept pointer
  // would lead to the old scene's. Passing true takes in hidden buttons as well, so that being
  // shown can be checked apart from being there.
  auto eventButton = [] { return engine::Object::FindObjectOfType<game::RegularEventButtonController>(true); };
  ASSERT_NE(eventButton(), nullptr);
  RunFrames(2);
  ASSERT_TRUE(eventButton()->gameObject()->activeSelf()) << "the shipped song data runs its demo event";
  EXPECT_EQ(eventButton()->eventNameText->text, "Bloom Festival");

  // New song data with one running event on the first song's week and one that has ended.
  LevelController& level = *LevelController::ins;
  auto data = std::make_shared<game::SongData>(*level.songData);
  data->eventDataMasters.clear();
  const std::string week = data->listSong.front()->weekId;
  // The start in 2020 is the same for both events, so only the end decides which of them runs.
  // Dates are written month first, as 12/31/2099 shows.
  auto event = [&](const std::string& id, const std::string& end, const std::string& weekId) {
    auto e = std::make_shared<game::EventDataMaster>();
    e->eventId = id;
    e->eventName = "Hero rally";
    e->eventDescription = "Beat the rival twice";
    e->startTime = "01/01/2020 09:00:00AM";
    e->endTime = end;
    game::EventWeekData w;
    w.weekId = weekId;
    e->eventWeeksData.push_back(w);
    data->eventDataMasters.push_back(e);
  };
  // The ended event stands first in the list, so a hub that took the first event without looking
  // at its dates would show the wrong one. Both have the same name, which is why the id is checked
  // after entering.
  event("old-rally", "01/02/2020 09:00:00PM", "week-never");
  event("hero-rally", "12/31/2099 11:59:59PM", week);
  level.PrepareListSong(data);
  level.SetGameMode(GameMode::FreePlay);
  ASSERT_FALSE(level.listSong.empty());
  // A week taken by a running event is left out of the ordinary modes, and the event mode below
  // lists that week and nothing else. A song is therefore never offered in both places.
  for (const auto& song : level.listSong) EXPECT_NE(song->weekId, week) << song->id << " belongs to the event";

  LoadHub();
  ASSERT_TRUE(RunUntil([&] { return eventButton()->gameObject()->activeInHierarchy(); }, 600));
  EXPECT_EQ(eventButton()->eventNameText->text, "Hero rally");
  EXPECT_EQ(eventButton()->eventDescriptionText->text, "Beat the rival twice");
  ASSERT_TRUE(Tap("Menu/btnRegularEvent"));
  ASSERT_NE(level.eventService->currentEvent(), nullptr);
  EXPECT_EQ(level.eventService->currentEvent()->eventId, "hero-rally");

  // The event mode plays the entered event's weeks.
  level.SetGameMode(GameMode::EventMode);
  ASSERT_FALSE(level.listSong.empty());
  for (const auto& song : level.listSong) EXPECT_EQ(song->weekId, week);
}

// The hub's own banners: one with a link is pressed as the operators' are
// (its click counted and reported), one naming a screen opens it at the week
// of the first song its id names and counts nothing.
TEST_F(HomeScreensTest, ALocalBannerOpensItsScreenAtItsSongsWeekAndALinkBannerCountsItsClick) {
  LoadHub();
  LevelController& level = *LevelController::ins;
  auto data = std::make_shared<game::SongData>(*level.songData);
  data->eventDataMasters.clear();
  ASSERT_GE(data->listSong.size(), 2u);
  // The last song is chosen because its week differs from the first song's. With the two alike,
  // the check that the banner moved the player to its week would prove nothing.
  const std::shared_ptr<game::Song> target = data->listSong.back();
  ASSERT_NE(target->week, data->listSong.front()->week) << "a week other than the first";
  game::RawCloudAdsBanner link;
  link.id = "local-link";
  link.adsId = "home-banner";  // an operators' kind among the local records
  link.text = "Star hop";
  link.url = "https://games.moonvault.example/star-hop";
  game::RawCloudAdsBanner story;
  story.id = "local-story";
  story.adsId = "local";
  story.text = "Your week";
  story.screenId = target->weekId;
  story.screenName = "StoryMode";
  data->localAdsBanners = {link, story};
  level.PrepareListSong(data);
  // The player is put on the first song's week before the hub is loaded. The link banner must
  // leave it there and the story banner must change it to the target's week.
  level.currentWeek = data->listSong.front()->week;
  LoadHub();

  // A banner of no screen and no picture shows no icon; one of a week shows
  // the opponent of that week's first song.
  auto icon = [] { return app::UiRoute::FindTarget(app::SplitPath("Menu/LocalAdsBanner/Icon")); };
  EXPECT_EQ(icon(), nullptr);
  ASSERT_TRUE(Tap("Menu/LocalAdsBanner"));
  EXPECT_TRUE(game::AdsBannerStore::Get().IsBannerClicked("local-link"));
  EXPECT_TRUE(HasEvent("BannerAds:Click-home-banner"));
  EXPECT_EQ(level.currentWeek, data->listSong.front()->week);

  ASSERT_TRUE(Tap("Menu/LocalAdsBanner/btnNext"));
  ASSERT_TRUE(target->opCharacterIcon);
  ASSERT_NE(icon(), nullptr);
  EXPECT_EQ(icon()->GetComponent<engine::Image>()->sprite, target->opCharacterIcon);
  ASSERT_TRUE(Tap("Menu/LocalAdsBanner"));
  RunFrames(2);
  EXPECT_EQ(level.screenId, target->weekId);
  EXPECT_EQ(level.screenName, "StoryMode");
  EXPECT_EQ(level.currentWeek, target->week);
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", ""), "StoryMode");
  // The story banner opens a screen inside the game, so its press is neither stored as a click nor
  // reported, unlike the link banner before it.
  EXPECT_FALSE(game::AdsBannerStore::Get().IsBannerClicked("local-story"));
  EXPECT_FALSE(HasEvent("BannerAds:Click-local"));
}

TEST_F(HomeScreensTest, NewSongDataOnTheWeekScreenOffersARefresh) {
  game::ModeSelectController* hub = LoadHub();
  hub->OpenSubScreen("StoryMode");
  RunFrame();
  LevelController::ins->currentWeek = 1;  // the tutorial week
  game::SongDataLoaderController::ins->onDownloadedSongData.Invoke();
  ASSERT_EQ(popup->shown, 1);
  EXPECT_EQ(popup->message, "New song data is downloaded, do you want to refresh list song now?");
  // The week is changed without telling the screen, so its title is still that of week 1. RIVAL
  // can only appear if the answer really makes the screen draw itself again.
  LevelController::ins->currentWeek = 0;
  popup->Press("Yes");
  EXPECT_EQ(game::WeekSelect::ins->currentWeek->text, "RIVAL") << "the screen shows its week again";
  // Hidden, the screen asks nothing.
  game::WeekSelect::ins->gameObject()->SetActive(false);
  game::SongDataLoaderController::ins->onDownloadedSongData.Invoke();
  EXPECT_EQ(popup->shown, 1);
}

// A catalogue with songs in weeks 0 to 7 and two week banners after them.
class BannerHost : public game::ILevelHost {
 public:
  // The level adds this count to the song weeks to find the last place in the ring. It has to
  // match the number of banners that weekBanners returns, so that each place after the songs has
  // one to show.
  int WeekBannerCount() override { return 2; }
};

TEST_F(HomeScreensTest, TheWeekRingRunsThroughEightWeeksAndTwoBanners) {
  game::LevelServices::host = std::make_shared<BannerHost>();
  game::HomeServices::weekBanners = [] {
    game::BannerData sister, another;
    sister.week = "Sister game";
    sister.url = "https://example.org/a";
    another.week = "Another one";
    another.url = "market://details?id=x";
    return std::vector<game::BannerData>{sister, another};
  };
  LoadHub();
  LevelController& level = *LevelController::ins;
  auto data = std::make_shared<game::SongData>();
  for (int w = 0; w < 8; ++w) {
    // Each copy is taken from the shipped catalogue, which level still holds until PrepareListSong
    // hands it the new one below.
    auto song = std::make_shared<game::Song>(*level.songData->listSong.front());
    song->id = "w" + std::to_string(w);
    song->week = w;
    song->weekId = "week-" + std::to_string(w);
    song->singer = "singer " + std::to_string(w);
    data->listSong.push_back(song);
  }
  level.PrepareListSong(data);
  game::ModeSelectController::ins->OpenSubScreen("StoryMode");
  game::WeekSelect* weeks = game::WeekSelect::ins;
  ASSERT_EQ(level.GetMaxWeek(), 9);
  // Song weeks are 0 to 7 and the banners are 8 and 9, so the highest week is 9. From 7 three
  // steps forward give 8, 9 and then 0 again, and one step back from 0 gives 9.
  level.currentWeek = 7;
  weeks->ShowCurrentWeek();
  std::vector<std::string> titles;
  for (int i = 0; i < 3; ++i) {
    weeks->NextWeek();
    titles.push_back(std::to_string(level.currentWeek) + " " + weeks->currentWeek->text);
  }
  // Titles are shown in capitals. A song week takes the singer of its song and a banner week the
  // banner's own name.
  EXPECT_EQ(titles, (std::vector<std::string>{"8 SISTER GAME", "9 ANOTHER ONE", "0 SINGER 0"}));
  EXPECT_FALSE(weeks->bannerAds->gameObject()->activeSelf()) << "a song week hides the banner";
  weeks->PrevWeek();
  EXPECT_EQ(level.currentWeek, 9);
  EXPECT_EQ(weeks->currentWeek->text, "ANOTHER ONE");
  EXPECT_TRUE(weeks->bannerAds->gameObject()->activeSelf());
}

// The first week shown stands on its own picture at once; its load then
// leaves one item of that week in the holder.
TEST_F(HomeScreensTest, TheFirstWeekShownHasItsOwnItemFromTheFirstFrame) {
  game::ModeSelectController* hub = LoadHub();
  hub->OpenSubScreen("StoryMode");
  game::WeekSelect* weeks = game::WeekSelect::ins;
  ASSERT_NE(weeks, nullptr);
  // Counts only children that are switched on, so an item that is kept hidden in the holder does
  // not pass for a second one on screen.
  auto shownItems = [weeks] {
    std::vector<std::string> names;
    for (engine::Transform* child : weeks->tWeekItemHolder->children())
      if (child->gameObject()->activeSelf()) names.push_back(child->gameObject()->name);
    return names;
  };
  ASSERT_NE(weeks->currentItem, nullptr);
  EXPECT_NE(weeks->currentItem->gameObject()->name.find("week-demo"), std::string::npos);
  EXPECT_EQ(weeks->currentItem->listTrack[0]->text, "Neon Stride");
  ASSERT_EQ(shownItems().size(), 1u) << testing::PrintToString(shownItems());
  // Time for the week's own load to end. If its item were put beside the first one instead of
  // taking its place, two would be showing now.
  RunSeconds(2);
  const auto after = shownItems();
  ASSERT_EQ(after.size(), 1u) << testing::PrintToString(after);
  EXPECT_NE(after[0].find("week-demo"), std::string::npos);
}

TEST_F(HomeScreensTest, AWeekItemThatLoadsAfterAnotherWeekWasChosenIsDropped) {
  game::ModeSelectController* hub = LoadHub();
  hub->OpenSubScreen("StoryMode");
  game::WeekSelect* weeks = game::WeekSelect::ins;
  RunSeconds(2);
  ASSERT_EQ(LevelController::ins->currentWeek, 0) << "the demo week, the highest unlocked";
  weeks->SelectWeek(1);
  // Half a second leaves the tutorial week's item on its way while the player turns back, which
  // sets up the late arrival that the test is about.
  RunSeconds(0.5);
  weeks->SelectWeek(0);
  bool tutorialShownAfter = false;
  // Every frame is looked at, because an item that shows for one frame and is then replaced would
  // be missed by a check at the end.
  for (int i = 0; i < 180; ++i) {
    RunFrame();
    for (engine::Transform* child : weeks->tWeekItemHolder->children())
      tutorialShownAfter |=
          child->gameObject()->activeSelf() && child->gameObject()->name.find("week-tutorial") != std::string::npos;
  }
  EXPECT_FALSE(tutorialShownAfter) << "the tutorial week's late item never covers the demo week";
  ASSERT_NE(weeks->currentItem, nullptr);
  EXPECT_NE(weeks->currentItem->gameObject()->name.find("week-demo"), std::string::npos);
  EXPECT_EQ(weeks->currentItem->listTrack[0]->text, "Neon Stride");
  EXPECT_EQ(weeks->currentItem->listTrack[1]->text, "Echo Bloom");
  // The demo week has two songs, so the third line is switched off rather than left with the text
  // of another week.
  EXPECT_FALSE(weeks->currentItem->listTrack[2]->gameObject()->activeSelf());
}

TEST_F(HomeScreensTest, AWeekDownloadStopsAtTheFirstFailedSongAndSaysSo) {
  auto downloader = std::make_shared<WeekDownloader>();
  downloader->failing = "far-two";
  game::SceneFlowServices::downloader = downloader;
  // The game's question whether a song is on the device is answered from the recorder, so the
  // button follows what the recorder has delivered. The shared pointer is captured by value, which
  // keeps the recorder alive for as long as the hook is in place.
  game::SongServices::isDownloaded = [downloader](const game::Song& s) {
    return s.isIncludeInBuild || downloader->Has(s.id);
  };
  game::ModeSelectController* hub = LoadHub();
  AddDownloadWeek(*LevelController::ins);
  game::LevelProgress::SetWeekUnlocked(GameMode::StoryMode, "week-far", 1);
  hub->OpenSubScreen("StoryMode");
  LevelController::ins->currentWeek = 2;
  game::WeekSelect* weeks = game::WeekSelect::ins;
  weeks->ShowCurrentWeek();
  ASSERT_TRUE(weeks->btnDownloadWeek->activeSelf());
  ASSERT_TRUE(Tap("btnDownloadWeek"));
  popup->Press("Yes");
  ASSERT_EQ(ads->rewarded, 1);
  ads->onReward();
  RunSeconds(2);
  // far-two fails, so far-three is never asked for. One success toast and one failure toast
  // follow, and the only interstitial is the one before far-two, since the first song has none.
  EXPECT_EQ(downloader->fetched, (std::vector<std::string>{"far-one", "far-two"}));
  EXPECT_EQ(ads->interstitials, 1) << "before the second song only";
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0], "Downloaded successfully");
  EXPECT_EQ(toasts[1], "Download song fail, please check your network and try again");
  EXPECT_TRUE(weeks->btnDownloadWeek->activeSelf()) << "the player can try again";
  // The next try fetches the rest and offers an interstitial before each later song.
  downloader->failing.clear();
  toasts.clear();
  ads->interstitials = 0;
  // Called directly, which passes over the question and the rewarded ad. The run goes over the
  // whole week again, with far-one already there: three toasts, and one interstitial before each
  // of the two later songs.
  weeks->StartDownloadWeek();
  RunSeconds(2);
  EXPECT_EQ(ads->interstitials, 2);
  EXPECT_EQ(toasts.size(), 3u);
  EXPECT_FALSE(weeks->btnDownloadWeek->activeSelf());
  // Switched off by configuration, the button stays away even for a week still to fetch.
  game::GameConfig::DOWNLOAD_WEEK_ENABLE = 0;
  // Forgetting the downloads makes the week one that would show the button again, so only the
  // setting can be what keeps it away.
  downloader->done.clear();
  weeks->RefreshDownloadButton("week-far");
  EXPECT_FALSE(weeks->btnDownloadWeek->activeSelf());
}

// The shipped demo song's stage, charts and music, packed as the song `id`.
std::vector<uint8_t> SongArchive(const std::string& id) {
  // A file that cannot be read becomes an empty text and the archive is still made, so a missing
  // asset shows up later, when the song is checked or loaded, and not here.
  auto shipped = [](const std::string& relative) {
    return engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/" + relative).value_or("");
  };
  engine::AssetArchiveWriter w;
  w.name = id;
  // The map's text names its own song, so the old id is replaced inside the file as well as in its
  // path. The level files are taken over unchanged under new names.
  w.AddText("maps/" + id + ".json", engine::Str::Replace(shipped("maps/neon-stride.json"), "neon-stride", id));
  for (const char* suffix : {"-easy", "", "-hard", "-hell", "-events"})
    w.AddText("Level/" + id + suffix + ".json", shipped(std::string("Level/neon-stride") + suffix + ".json"));
  w.Add("MusicData/" + id + ".mp3", "audio",
        engine::File::ReadAllBytes(engine::Application::streamingAssetsPath() + "/MusicData/neon-stride.mp3")
            .value_or(engine::Bytes{}));
  return w.ToBytes();
}

TEST_F(HomeScreensTest, AThreeSongWeekDownloadsFromTheHostWithAnInterstitialBeforeEachLaterSong) {
  download_test::DownloadTestServer server;
  std::string songs;
  const std::vector<std::string> ids = {"far-one", "far-two", "far-three"};
  for (const std::string& id : ids) {
    const auto archive = SongArchive(id);
    server.Serve(id, archive);
    // Each entry begins with a comma because it is joined on after the demo song in the catalogue
    // below. The hash is taken from the very bytes that the server was given; any difference
    // between the two would make the downloaded archive fail its check.
    songs += R"(, {"id": ")" + id + R"(", "songName": ")" + id + R"(", "singer": "Pal",)" +
             R"( "weekId": "week-far", "isIncludeInBuild": false, "endTime": 12, "songUrlCollection":)" +
             R"( {"songUrls": [{"difficultMode": 1, "assetUrl": "/files/)" + id + R"(", "sha256": ")" +
             game::SongArchiveCheck::Sha256Of(archive) + R"("}]}})";
  }
  engine::AssetArchiveWriter catalogue;
  catalogue.AddText("SongData.asset", R"({"listSong": [{"id": "neon-stride", "songName": "Neon Stride",)"
                                      R"( "weekId": "week-demo"})" +
                                          songs + R"(], "weeksRelationships": [{"weekId": "week-demo"}]})");
  server.Serve("SongData/catalogue", catalogue.ToBytes());
  // Both the address and the unlocked week have to be in place before home loads, since the
  // start-up fetches the catalogue and the hub then picks the highest unlocked week.
  game::GameConfig::SONG_DATA_URL = server.Url("/files/SongData/catalogue");
  game::LevelProgress::SetWeekUnlocked(GameMode::StoryMode, "week-far", 1);

  game::HomeController* home = LoadHome();
  // The catalogue comes over the network in real time.
  engine::EngineLoop::RunUntilByClock([&] { return home->isHomeLoaded; }, 60);
  ASSERT_TRUE(home->isHomeLoaded);
  // Weeks are numbered in the catalogue's order of week ids.
  ASSERT_EQ(LevelController::ins->GetWeekSong(1).size(), 3u) << "the host's catalogue is in";
  ASSERT_TRUE(Tap("btnEnter"));
  ASSERT_TRUE(Tap("btnStoryMode"));
  ASSERT_EQ(LevelController::ins->currentWeek, 1) << "the highest unlocked week";
  ASSERT_TRUE(Tap("btnDownloadWeek"));
  popup->Press("Yes");
  ASSERT_EQ(ads->rewarded, 1);
  ads->onReward();
  game::WeekSelect* weeks = game::WeekSelect::ins;
  // The button goes away once no song of the week is missing, so its going marks the end of the
  // downloads. These run over a real connection, hence the wait by the clock.
  engine::EngineLoop::RunUntilByClock([&] { return !weeks->btnDownloadWeek->activeSelf(); }, 120);
  EXPECT_FALSE(weeks->btnDownloadWeek->activeSelf()) << "every song of the week is on the device";
  EXPECT_EQ(ads->interstitials, 2);
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Downloaded successfully"), 3);
  for (const std::string& id : ids) {
    // One request for each archive: nothing is fetched twice, and nothing is taken to be present
    // without a request.
    EXPECT_EQ(server.Hits("/files/" + id), 1) << id;
    EXPECT_TRUE(engine::File::Exists(dataDir() + "/bundles/" + id)) << id;
  }
}

// A link is judged by its scheme, and letter case does not matter, so HTTPS passes as https does.
// Plain http is refused along with script, file and intent links, and a bare host name is refused
// because it has no scheme at all.
TEST(HomeLinks, OnlyWebAndStoreLinksOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case c :
       {Case{"https://example.org/x", true}, Case{"HTTPS://example.org", true}, Case{"http://example.org", false},
        Case{"market://details?id=a", true}, Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
        Case{"intent://x", false}, Case{"example.org", false}})
    EXPECT_EQ(game::HomeServices::IsOpenableLink(c.url), c.opens) << c.url;
}

// ---- the whole road ----

TEST_F(HomeScreensTest, ThePlayerGoesFromHomeThroughTheDemoWeekAndAHardFreePlaySongBackHome) {
  // The recorders hold back the answer to an ad or a question until a test gives it, and here no
  // test code does so: the route only taps. They are taken out so that nothing waits for them.
  game::SceneFlowServices::ads.reset();
  game::SceneFlowServices::popup.reset();
  // A first launch: its login bonus opens on the hub, and the route shuts it.
  game::PlayerDataStore::ThisRun().loginBonusShown = false;
  UiRoute route(RunOptions{}, UiScript::DemoRoute());
  std::vector<std::string> lines;
  route.onLine = [&](const std::string& l) { lines.push_back(l); };
  std::string error;
  ASSERT_TRUE(route.Start(error)) << error;
  ASSERT_TRUE(route.Run(error)) << error;
  // Two story plays follow each other with only a result between them, then comes the hub, one
  // free play song, and the hub again before home. That makes three results for the three visits
  // to the Game scene.
  EXPECT_EQ(route.scenes(), (std::vector<std::string>{"Home", "ModeSelect5", "Game", "GameResult", "Game", "GameResult",
                                                      "ModeSelect5", "Game", "GameResult", "ModeSelect5", "Home"}));
  ASSERT_EQ(route.results().size(), 3u);
  EXPECT_EQ(route.results()[0].song, "neon-stride");
  EXPECT_EQ(route.results()[1].song, "echo-bloom");
  EXPECT_GT(route.results()[1].score, 0);
  EXPECT_EQ(route.results()[1].difficulty, "normal");
  // The free-play leg: the row's difficulty stepped on from normal.
  EXPECT_EQ(route.results()[2].song, "echo-bloom");
  EXPECT_EQ(route.results()[2].difficulty, "hard");
  EXPECT_GT(route.results()[2].score, 0);
  EXPECT_EQ(route.stepsDone(), UiScript::DemoRoute().steps().size());
  EXPECT_EQ(LevelController::ins->gameMode, GameMode::FreePlay);
  ASSERT_FALSE(game::FreePlayController::TabStates().empty());
  EXPECT_EQ(game::FreePlayController::TabStates()[0].tab, game::ListSongController::ALL_SONGS);
  EXPECT_EQ(engine::Settings::GetString("ModeSelect5subScene", "x"), "") << "the list's back closed it for good";
}

// Draws from the game's chance each frame while no play's scene is up, as a
// load's looks once did for as many frames as the load lasted.
class ChanceDrawer : public engine::Behaviour {
 public:
  int perFrame = 0;
  void Update() override {
    // Draws made during a play would change the play itself. Stopping them there leaves just the
    // question at hand, whether what was drawn before the play still matters inside it.
    if (engine::SceneManager::GetActiveScene().name == game::SceneController::SCENE_GAME) return;
    for (int i = 0; i < perFrame; ++i) engine::Random::value();
  }
};

// However much the screens before a play drew from the game's chance (a load
// lasting longer on a busy machine), each play of a route picks alike: the
// same taps score the same and bring the same rewards.
TEST_F(HomeScreensTest, APlayPicksAlikeHoweverMuchWasDrawnBeforeIt) {
  auto script = UiScript::Parse(
      "0 tap btnEnter\n0 tap? LoginBonusPopup/btnCloseLogin\n0 tap btnStoryMode\n0 tap btnStartWeek\n"
      "0 tap* RewardReceivedPopup/btnClose\n0 tap btnNext\n0 tap* RewardReceivedPopup/btnClose\n",
      "two tracks");
  ASSERT_TRUE(script);
  auto play = [&](int drawsPerFrame) {
    // Each run on a fresh device.
    TearDown();
    SetUp();
    game::SceneFlowServices::ads.reset();
    game::SceneFlowServices::popup.reset();
    auto* drawer = engine::GameObject::Create("ChanceDrawer");
    // Kept across scene loads, since the route changes scenes many times and the drawer would
    // otherwise vanish with the first one.
    engine::Object::DontDestroyOnLoad(drawer);
    drawer->AddComponent<ChanceDrawer>()->perFrame = drawsPerFrame;
    UiRoute route(RunOptions{}, *script);
    std::string error;
    // Run is not reached if Start fails. EXPECT is used because the lambda returns a value, and a
    // fatal ASSERT needs a function that returns nothing.
    EXPECT_TRUE(route.Start(error) && route.Run(error)) << error;
    return route.results();
  };
  // With 0 draws a frame nothing is added, and with 7 the chance is far along by the time of the
  // first play. Equal results must then come from each play setting its chance anew, not from the
  // two runs happening to draw alike.
  const std::vector<PlayReport> calm = play(0);
  const std::vector<PlayReport> busy = play(7);
  ASSERT_EQ(calm.size(), 2u);
  // The loop below reads both lists by the same index, so their sizes must agree before it runs.
  ASSERT_EQ(busy.size(), calm.size());
  for (size_t i = 0; i < calm.size(); ++i) {
    // A score above zero shows that notes were really played. Two plays that both did nothing
    // would be equal as well.
    EXPECT_GT(calm[i].score, 0);
    EXPECT_EQ(busy[i].score, calm[i].score) << "play " << i;
    EXPECT_EQ(busy[i].perfect, calm[i].perfect) << "play " << i;
    EXPECT_EQ(busy[i].miss, calm[i].miss) << "play " << i;
    EXPECT_EQ(busy[i].coins, calm[i].coins) << "play " << i;
    EXPECT_EQ(busy[i].rewards, calm[i].rewards) << "play " << i;
  }
}

// The week clear's button leads back to the hub's weeks, where the week the
// clear unlocks (here the practice week, locked and named by the catalogue as
// the demo week's next) now starts instead of asking to be unlocked.
TEST_F(HomeScreensTest, ClearingAWeekLeadsToTheHubWithTheWeekItUnlocked) {
  game::SceneFlowServices::ads.reset();
  game::SceneFlowServices::popup.reset();
  auto script = UiScript::Parse(
      "0 tap btnEnter\n0 tap btnStoryMode\n0 tap btnStartWeek\n0 tap* RewardReceivedPopup/btnClose\n0 tap btnNext\n"
      "0 tap* RewardReceivedPopup/btnClose\n0 tap btnNext\n0 tap btnClearWeek\n",
      "week clear");
  ASSERT_TRUE(script);
  UiRoute route(RunOptions{}, *script);
  std::string error;
  // The route is started before the relationships are changed because the level controller and its
  // catalogue exist only from then on. The plays come later in Run, so the clear already reads the
  // changed relationship.
  ASSERT_TRUE(route.Start(error)) << error;
  ASSERT_NE(LevelController::ins, nullptr);
  for (auto& relation : LevelController::ins->listWeekRelationships)
    if (relation.weekId == "week-demo") relation.nextWeeksIdCanUnlock = {"week-tutorial"};
  const int practice = LevelController::ins->GetWeekByWeekId("week-tutorial");
  // Confirms that the week is locked before the plays. If it were open from the start, the check
  // at the end would pass without the clear having done anything.
  ASSERT_FALSE(LevelController::ins->IsWeekUnlocked(GameMode::StoryMode, practice));
  ASSERT_TRUE(route.Run(error)) << error;
  EXPECT_EQ(route.scenes(), (std::vector<std::string>{"Home", "ModeSelect5", "Game", "GameResult", "Game", "GameResult",
                                                      "ModeSelect5"}))
      << "no other play starts";
  RunFrames(5);
  // Fetched again after the route, along with the week screen below, because several scenes have
  // been loaded since the earlier look.
  LevelController* level = LevelController::ins;
  ASSERT_NE(level, nullptr);
  game::WeekSelect* weeks = engine::Object::FindObjectOfType<game::WeekSelect>();
  ASSERT_NE(weeks, nullptr);
  EXPECT_TRUE(level->IsWeekUnlocked(level->gameMode, practice));
  weeks->SelectWeek(practice);  // as the week arrows do
  RunFrames(2);
  EXPECT_TRUE(level->IsWeekCompleted(level->gameMode, level->GetWeekByWeekId("week-demo")));
  // The two are separate objects, so both are checked: an unlocked week must show the start and
  // must also have put its lock away.
  EXPECT_TRUE(weeks->gStartGame->activeSelf()) << "START";
  EXPECT_FALSE(weeks->gLockWeek->activeSelf()) << "not UNLOCK";
}

}  // namespace
}  // namespace app
