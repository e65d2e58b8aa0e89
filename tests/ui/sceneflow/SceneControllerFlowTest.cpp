/*
 * Runs a screen controller through scene changes, song starts and sub-screens, and checks what the
 * player would meet: the loading screen, the active scene, popups and sounds. The fixture builds a
 * Home scene around the controller, and each case puts the doubles it needs into the static slots
 * of SceneFlowServices before starting a change. The doubles keep the callbacks they are given, so
 * a case decides when an advertisement closes or which popup button is pressed. Time passes only
 * through RunFrame, RunFrames and RunSeconds, so a case can stop between two steps of a load and
 * look at the state there.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/timing/DoTrigger.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "tests/ui/sceneflow/SongDownloaderDouble.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// The using line gives LoadGameScene public access here, so the cases can start its routine
// directly.
class TestScreen : public SceneController {
 public:
  using SceneController::LoadGameScene;
  std::string TypeName() const override { return "TestScreen"; }
};

class CountingTrigger : public DoTrigger {
 public:
  int fired = 0;
  void Trigger() override { ++fired; }
};

// Unlike its base, which answers "no advert" at once, this keeps the callbacks and calls neither.
// The load therefore waits until the test calls cb, and after cb(true) until it calls cbClose.
class RecordingAds : public game::test::SceneAdsDouble {
 public:
  struct Call {
    bool isMain;
    std::function<void(bool)> cb;
    std::function<void()> cbClose;
  };
  std::vector<Call> calls;
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) override {
    calls.push_back({isMain, std::move(cb), std::move(cbClose)});
  }
};

// Plays a download over a few frames. With succeed false the progress still climbs to 1, but the
// id never enters loaded, so IsLoaded is the one place where the failure shows.
class RecordingDownloader : public game::test::SongDownloaderDouble {
 public:
  bool succeed = true;
  int frames = 3;
  std::vector<std::string> loaded;
  Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool, bool, std::function<void(float)> onProgress) override {
    return Run(song, onProgress);
  }
  bool IsLoaded(const Song& song) override { return std::find(loaded.begin(), loaded.end(), song.id) != loaded.end(); }

 private:
  // Song and callback are taken by value, so the suspended coroutine holds its own copies after
  // the caller's have gone. It still uses this object's members, so the downloader must outlive
  // the routine.
  Routine Run(std::shared_ptr<Song> song, std::function<void(float)> onProgress) {
    for (int i = 1; i <= frames; ++i) {
      // The wait comes before the report, so nothing is reported in the call that starts the
      // routine. With three frames the values are 1/3, 2/3 and 1.
      co_await NextFrame();
      if (onProgress) onProgress(static_cast<float>(i) / static_cast<float>(frames));
    }
    if (succeed) loaded.push_back(song->id);
  }
};

// Keeps the last message and its buttons. Each button is a pair of label and action, so a test
// presses one by calling its second member.
class RecordingPopup : public game::test::PopupDouble {
 public:
  std::string message;
  Buttons buttons;
  int shows = 0, hides = 0;
  void ShowWithIcon(const std::string&, const std::string& m, const Buttons& b, bool) override {
    message = m;
    buttons = b;
    ++shows;
  }
  void Hide() override { ++hides; }
};

class SceneControllerFlowTest : public SceneFlowTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    SceneFlowTest::SetUp();
    // The hook holds a pointer to this fixture, so it may be called only while the fixture lives.
    SceneFlowServices::playSfx = [this](const std::string& n) { sounds.push_back(n); };
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // The plain pointer is taken before ownership moves to PlatformServices, and it is good for as
    // long as this fake stays installed.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneManager::Register("Next", [] { GameObject::Create("NextMarker"); });
    SceneManager::Register(SceneController::SCENE_GAME, [] { GameObject::Create("GameMarker"); });
    // This builder runs again when a case reloads Home, and screen and trigger then point to the
    // new objects. Read them after a reload instead of keeping a pointer from before it.
    BuildScene(SceneController::SCENE_HOME, [this] {
      GameObject* go = GameObject::Create("Controller");
      screen = go->AddComponent<TestScreen>();
      trigger = GameObject::Create("Exit")->AddComponent<CountingTrigger>();
      screen->listTrigger = {trigger};
      // Short enough for quick cases, yet long enough for one to look before it (0.05 s) and after
      // it (0.12 s).
      screen->delayTimeBeforeLoading = 0.1f;
      GameObject* panel = GameObject::Create("Shop");
      panel->SetActive(false);
      screen->subScenes = {panel};
    });
    // Lets the components start before a case acts on them.
    RunFrame();
  }
  std::string Active() { return SceneManager::GetActiveScene().name; }
  SceneLoading* loading() { return SceneLoading::Instance(); }
  bool LoadingShown() { return loading()->bg->activeSelf(); }

  // The order matters: "a" is at index 0 and "b" at index 1, and the cases compare currentSongId
  // with these positions.
  LevelController* MakeLevel() {
    GameObject* go = GameObject::Create("Level");
    auto* level = go->AddComponent<LevelController>();
    level->listSong.clear();  // whatever song data the resources gave
    for (const char* id : {"a", "b"}) {
      auto s = std::make_shared<Song>();
      s->id = id;
      level->listSong.push_back(s);
    }
    return level;
  }
  // This is a new object that shares only its id with the level's entry, so the index found for it
  // has to come from the id. With installed false the song goes through the downloader.
  std::shared_ptr<Song> SongOf(const std::string& id, bool installed) {
    auto s = std::make_shared<Song>();
    s->id = id;
    s->isIncludeInBuild = installed;
    return s;
  }

  Ref<TestScreen> screen;
  Ref<CountingTrigger> trigger;
  std::vector<std::string> sounds;
  platform::FakeAnalyticsService* analytics = nullptr;
};

TEST_F(SceneControllerFlowTest, SceneWaitsBehindTheLoadingScreenUntilActivationIsAllowed) {
  screen->LoadScene("Next");
  screen->LoadScene("Other");  // a controller changes scene once
  // One trigger and one sound after two calls show that the second LoadScene had no effect at all.
  EXPECT_EQ(trigger->fired, 1);
  EXPECT_EQ(sounds, std::vector<std::string>{"confirmMenu"});
  auto op = screen->currentLoadOperation();
  ASSERT_TRUE(op);
  EXPECT_EQ(op->sceneName(), "Next");
  EXPECT_FALSE(op->allowSceneActivation);
  // The delay is 0.1 s. At 0.05 s nothing is shown yet; at 0.12 s the loading screen is up and the
  // operation stands at 0.9, held there because activation is not allowed. Only after the
  // animation time is it allowed.
  RunSeconds(0.05);
  EXPECT_FALSE(LoadingShown());
  RunSeconds(0.07);
  EXPECT_TRUE(LoadingShown());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(Active(), SceneController::SCENE_HOME);
  RunSeconds(GameConfig::ANIM_TIME + 0.05);
  EXPECT_TRUE(op->allowSceneActivation);
  RunFrames(2);
  EXPECT_EQ(Active(), "Next");
  EXPECT_TRUE(op->isDone());
  // The loading screen stays up for the next scene's controller to end.
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(SceneControllerFlowTest, AdvertisementHoldsTheSceneUntilClosed) {
  auto ads = std::make_shared<RecordingAds>();
  SceneFlowServices::ads = ads;
  // The limit is inclusive: a play count equal to it already asks for an advertisement, while one
  // less does not, as the next test shows.
  PlayerDataStore::SetNumTimePlayGame(GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS);
  screen->LoadScene("Next");
  RunSeconds(0.5);
  ASSERT_EQ(ads->calls.size(), 1u);
  EXPECT_FALSE(ads->calls[0].isMain);
  // Reporting an advert as shown does not release the scene: a whole second later Home is still
  // active. Only the close callback lets it go.
  ads->calls[0].cb(true);
  RunSeconds(1);
  EXPECT_EQ(Active(), SceneController::SCENE_HOME);
  ads->calls[0].cbClose();
  RunFrames(2);
  EXPECT_EQ(Active(), "Next");
}

// Three ways to go on without an advert: too few games played, so none is requested; a request
// answered with false; and no service installed, which also logs an error.
TEST_F(SceneControllerFlowTest, NoAdvertisementMeansImmediateActivation) {
  struct Case {
    const char* name;
    int played;
    bool withAds;
    size_t requests;
  };
  for (const Case& c : {Case{"few games", GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS - 1, true, 0},
                        Case{"none available", GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, true, 1},
                        Case{"no ad service", GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, false, 0}}) {
    SCOPED_TRACE(c.name);
    // The round before ended in "Next" and used up its controller, which changes scene only once.
    // Reloading Home builds a new one.
    SceneManager::LoadSceneNow(SceneController::SCENE_HOME);
    RunFrame();
    // The recorder is made even when it is not installed, so the number of requests can be checked
    // in every round.
    auto ads = std::make_shared<RecordingAds>();
    SceneFlowServices::ads = c.withAds ? ads : nullptr;
    PlayerDataStore::SetNumTimePlayGame(c.played);
    engine::LogCapture log;
    screen->LoadScene("Next");
    RunSeconds(0.5);
    ASSERT_EQ(ads->calls.size(), c.requests);
    if (c.requests) ads->calls[0].cb(false);
    RunFrames(2);
    EXPECT_EQ(Active(), "Next");
    // An empty slot is the wiring's fault: the log names it.
    const bool named = log.Contains(engine::LogLevel::Error, "SceneFlowServices::ads is not installed");
    // The error is expected only when an advert was due and the slot was empty. Too few games
    // played would not reach the slot.
    EXPECT_EQ(named, !c.withAds && c.played >= GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS);
  }
}

// The stored settings are applied by the hook the game installs; a wiring
// that left it out is named in the log.
TEST_F(SceneControllerFlowTest, SettingsAreAppliedByTheInstalledHookAndAnEmptyOneIsNamed) {
  SceneFlowServices::applySettings = nullptr;
  {
    engine::LogCapture log;
    SceneFlowServices::ApplySettings();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SceneFlowServices::applySettings is not installed"));
  }
  int applied = 0;
  SceneFlowServices::applySettings = [&applied] { ++applied; };
  // The first capture ended with its block, so the error provoked there is not counted here.
  engine::LogCapture log;
  SceneFlowServices::ApplySettings();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneControllerFlowTest, UnknownSceneEndsInTheFailurePopupWithAWayHome) {
  screen->LoadScene("NoSuchScene");
  RunSeconds(1);
  EXPECT_TRUE(loading()->isFailShown());
  EXPECT_FALSE(LoadingShown());
  // The path goes through the copy made from the loading screen's template, hence the "(Clone)" in
  // its first part.
  auto* home = GameObject::Find("SceneLoadingCanvas(Clone)/FailPopup/BtnHome");
  ASSERT_NE(home, nullptr);
  home->GetComponent<Button>()->Press();
  RunFrames(2);
  EXPECT_EQ(Active(), SceneController::SCENE_HOME);
  EXPECT_FALSE(loading()->isFailShown());
  // Exactly one controller shows that the old Home went away with its scene and did not stay
  // beside the reloaded one.
  EXPECT_EQ(GameObject::FindObjectsOfType<TestScreen>().size(), 1u);
}

TEST_F(SceneControllerFlowTest, SubScreenIsRememberedPerSceneAndReopened) {
  EXPECT_EQ(screen->currentSubScreenName(), "");
  screen->OpenSubScreen("Shop");
  // The key is the scene's name followed by "subScene", so each scene remembers its own
  // sub-screen.
  EXPECT_EQ(Settings::GetString("HomesubScene"), "Shop");
  // The reload replaces the controller, so the name it reports afterwards can only come from the
  // stored setting.
  SceneManager::LoadSceneNow(SceneController::SCENE_HOME);
  RunFrames(2);
  EXPECT_EQ(screen->currentSubScreenName(), "Shop");
  EXPECT_TRUE(screen->subScenes[0]->activeSelf());
  screen->OnCloseSubScreen();
  // The default "missing" would come back if the key were absent, so this checks that closing
  // blanks the entry and does not delete it.
  EXPECT_EQ(Settings::GetString("HomesubScene", "missing"), "");
  // A name without a matching panel is still taken as the current one.
  screen->OpenSubScreen("Nothing");
  EXPECT_EQ(screen->currentSubScreenName(), "Nothing");
}

// The two answers are independent: GameMusicLoopHtml is landscape without a reward,
// GameChallengeShooting is portrait with one. The lower-case "gamelandscape" gets neither, so the
// match depends on case.
TEST_F(SceneControllerFlowTest, OrientationAndBannerRewardByName) {
  struct Case {
    const char* scene;
    ScreenOrientation orientation;
    bool reward;
  };
  for (const Case& c :
       {Case{"GameMusicLoopHtml", ScreenOrientation::LandscapeLeft, false},
        Case{"GameLandscape", ScreenOrientation::LandscapeLeft, true},
        Case{"GameDownToUpLandscape", ScreenOrientation::LandscapeLeft, true},
        Case{"GameChallengeShooting", ScreenOrientation::Portrait, true},
        Case{"Home", ScreenOrientation::Portrait, false}, Case{"gamelandscape", ScreenOrientation::Portrait, false}}) {
    SCOPED_TRACE(c.scene);
    SceneController::SetScreenOrientation(c.scene);
    RunFrame();
    EXPECT_EQ(Screen::orientation(), c.orientation);
    EXPECT_EQ(SceneController::IsSceneCanGetRewardFromBannerAd(c.scene), c.reward);
  }
}

TEST_F(SceneControllerFlowTest, InstalledSongStartsAndChangesToTheGameScene) {
  LevelController* level = MakeLevel();
  std::vector<float> progress;
  bool loaded = false;
  screen->StartCoroutine(screen->LoadGameScene(
      SongOf("b", true), GameMode::FreePlay, Difficulty::hard, true, false, true, [&] { loaded = true; }, false,
      [&](float p) { progress.push_back(p); }));
  EXPECT_EQ(trigger->fired, 1);
  // The wait adds up the delay before loading, the loading screen's animation and a margin of 0.05
  // s.
  RunSeconds(0.1 + GameConfig::ANIM_TIME + 0.05);
  // With nothing to download there are no steps between, just a single report of 1.
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  EXPECT_TRUE(loaded);
  EXPECT_EQ(level->currentSongId, 1);
  EXPECT_TRUE(level->isTryWeek);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  RunFrames(2);
  EXPECT_EQ(Active(), SceneController::SCENE_GAME);
  // Starting the song plays the sound, and the change to the game scene that follows does not play
  // it again.
  EXPECT_EQ(sounds, std::vector<std::string>{"confirmMenu"});
}

TEST_F(SceneControllerFlowTest, SongStartWithoutSceneChangeLeavesLoadingUpAndControllerFree) {
  MakeLevel();
  bool loaded = false;
  screen->StartCoroutine(screen->LoadGameScene(
      SongOf("a", true), GameMode::FreePlay, Difficulty::easy, false, true, false, [&] { loaded = true; }, false,
      nullptr));
  RunSeconds(1);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(Active(), SceneController::SCENE_HOME);
  EXPECT_TRUE(LoadingShown());
  // The song start gives the controller back, so the LoadScene below works although a controller
  // otherwise changes scene once.
  EXPECT_FALSE(screen->isLoadingSceneStarted());
  screen->LoadScene("Next");
  RunSeconds(1);
  EXPECT_EQ(Active(), "Next");
}

TEST_F(SceneControllerFlowTest, DownloadedSongWaitsForTheShortAdvertisement) {
  LevelController* level = MakeLevel();
  auto ads = std::make_shared<RecordingAds>();
  auto downloader = std::make_shared<RecordingDownloader>();
  SceneFlowServices::ads = ads;
  SceneFlowServices::downloader = downloader;
  std::vector<float> progress;
  screen->StartCoroutine(screen->LoadGameScene(SongOf("b", false), GameMode::FreePlay, Difficulty::normal, false, false,
                                               true, nullptr, true, [&](float p) { progress.push_back(p); }));
  RunSeconds(1);
  // The download runs to its end before the advertisement is requested, and this request is marked
  // as main, unlike that of a plain scene change.
  EXPECT_EQ(progress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
  ASSERT_EQ(ads->calls.size(), 1u);
  EXPECT_TRUE(ads->calls[0].isMain);
  ads->calls[0].cb(true);
  RunSeconds(1);
  // Song "b" has index 1, so the 0 shows that the level has not been given the song while the
  // advert is open.
  EXPECT_EQ(level->currentSongId, 0);
  ads->calls[0].cbClose();
  // No frame runs between the close callback and this check, so the text has to change within the
  // callback itself. Choosing the song and changing scene take the frames after it.
  EXPECT_EQ(loading()->loadingText->text, "100%");
  RunFrames(3);
  EXPECT_EQ(level->currentSongId, 1);
  EXPECT_EQ(Active(), SceneController::SCENE_GAME);
}

TEST_F(SceneControllerFlowTest, FailedDownloadShowsThePopupAndReportsIt) {
  MakeLevel();
  auto downloader = std::make_shared<RecordingDownloader>();
  downloader->succeed = false;
  auto popup = std::make_shared<RecordingPopup>();
  SceneFlowServices::downloader = downloader;
  SceneFlowServices::popup = popup;
  bool loaded = false;
  screen->StartCoroutine(screen->LoadGameScene(
      SongOf("s9", false), GameMode::FreePlay, Difficulty::normal, false, false, true, [&] { loaded = true; }, false,
      nullptr));
  RunSeconds(1);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(LoadingShown());
  EXPECT_FALSE(screen->isLoadingSceneStarted()) << "a failed download leaves the screen answering";
  ASSERT_EQ(popup->shows, 1);
  // A search with rfind from position 0 can match only at the very start, so this checks the
  // message's opening lines and leaves the rest free. No country line appears here; the last test
  // sets a country code and gets one.
  EXPECT_EQ(popup->message.rfind("<color=#f54900>gId: " + Application::productName + "\nsId: s9</color>\n\n", 0), 0u);
  ASSERT_EQ(popup->buttons.size(), 3u);
  EXPECT_EQ(popup->buttons[0].first, "OK");
  EXPECT_EQ(popup->buttons[1].first, "Contact Us");
  EXPECT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"DownloadSongFail:s9"});
  popup->buttons[0].second();
  EXPECT_EQ(popup->hides, 1);
  SceneManager::LoadSceneNow("Next");
  // Pressed again after its controller's scene has gone, the button must not rely on that
  // controller. From another scene it leads back to Home.
  popup->buttons[0].second();
  RunFrame();
  EXPECT_EQ(Active(), SceneController::SCENE_HOME);
}

// A wiring that left the downloader out is named in the log, and the song
// fails as a failed download does, leaving the screen answering.
TEST_F(SceneControllerFlowTest, AnEmptyDownloaderSlotIsNamedAndTheSongFailsToLoad) {
  MakeLevel();
  auto popup = std::make_shared<RecordingPopup>();
  SceneFlowServices::downloader = nullptr;
  SceneFlowServices::popup = popup;
  engine::LogCapture log;
  bool loaded = false;
  screen->StartCoroutine(screen->LoadGameScene(
      SongOf("s9", false), GameMode::FreePlay, Difficulty::normal, false, false, true, [&] { loaded = true; }, false,
      nullptr));
  // "s9" is neither installed nor obtainable, so the wait must end in the popup with the loaded
  // callback never called.
  RunSeconds(1);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(screen->isLoadingSceneStarted());
  EXPECT_EQ(popup->shows, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SceneFlowServices::downloader is not installed"));
}

TEST_F(SceneControllerFlowTest, FailurePopupFallsBackToTheLoadingScreenAndNamesTheCountry) {
  // A build without the common popup (an earlier case may have registered it).
  Templates::Unregister(CommonPopup::kTemplateName);
  PlayerDataStore::SetCountryCode("VN");
  // The song lives only until the end of this statement, so anything the popup needs later has to
  // be copied during the call.
  SceneController::DownloadSongFailPopup(*SongOf("s3", false));
  EXPECT_TRUE(loading()->isFailShown());
  EXPECT_NE(loading()->failText->text.find("sId: s3\ncId: VN</color>"), std::string::npos);
  EXPECT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"DownloadSongFail:s3"});
  // Templates are shared by all cases in the process, so the one removed above is put back for
  // those that run later.
  RegisterCommonPopupTemplate();
}

}  // namespace
}  // namespace game
