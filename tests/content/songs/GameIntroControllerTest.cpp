// The intro video over the home screen with the streamed-video player:
// entries in list order, once each, timed by their start and end, skipped,
// paused, and a video that does not load giving the screen back.
#include "content/songs/GameIntroController.h"

#include <gtest/gtest.h>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

namespace game {
namespace {

using namespace engine;

// Each test drives the controller against scripted videos, so lengths and failures are fixed. The
// config and the hidden objects belong to the fixture and are shared by the controllers a test
// makes one after another.
class GameIntroControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(1.0 / 60.0);
    // The scripts are static and outlive a test, so they are cleared both here and in TearDown.
    platform::StreamedVideoPlayer::ResetForTests();
    platform::StreamedVideoPlayer::Script("https://video.example/a", {60, 0.2, ""});
    platform::StreamedVideoPlayer::Script("https://video.example/b", {60, 0.2, ""});
    platform::StreamedVideoPlayer::Script("https://video.example/broken", {0, 0.2, "gone"});
    config = std::make_shared<GameIntroDataConfig>();
    // Each entry is an address, a start and an end in seconds. An end of 0 means the video's own
    // end: the first plays 20 - 5 = 15 s, the second 60 - 5 = 55 s.
    config->listGameIntroData = {{"https://video.example/a", 5, 20}, {"https://video.example/b", 5, 0}};
    hidden = {Create("Menu"), Create("Banner")};
  }
  void TearDown() override {
    platform::StreamedVideoPlayer::ResetForTests();
    EngineTest::TearDown();
  }

  GameIntroController* MakeIntro() {
    GameObject* go = Create("GameIntro");
    auto* intro = go->AddComponent<GameIntroController>();
    intro->gameIntroDataConfig = config;
    intro->gameIntroContainer = Create("IntroLayer");
    // Starts inactive, so that finding it active later proves the preload switched it on.
    intro->gameIntroContainer->SetActive(false);
    intro->youtubeVideoPlayer = Create("IntroVideo")->AddComponent<SongStreamVideoPlayer>();
    for (GameObject* o : hidden) intro->objectsDisableWhenPlay.emplace_back(o);
    return intro;
  }
  // Not the opposite of ScreenHidden: with one object shown and the other hidden both return
  // false, so a half-restored screen fails either check.
  bool ScreenShown() const {
    for (GameObject* o : hidden)
      if (!o->activeSelf()) return false;
    return true;
  }
  bool ScreenHidden() const {
    for (GameObject* o : hidden)
      if (o->activeSelf()) return false;
    return true;
  }
  // The intro ends this many seconds after it starts (within a frame).
  void ExpectFinishesAfter(GameIntroController* intro, double seconds) {
    const double start = Time::time();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !intro->isPlaying; }, 60 * 120));
    // The tolerance is three frames of 1/60 s.
    EXPECT_NEAR(Time::time() - start, seconds, 0.05);
    EXPECT_TRUE(ScreenShown());
    EXPECT_FALSE(intro->gameIntroContainer->activeSelf());
  }

  std::shared_ptr<GameIntroDataConfig> config;
  std::vector<GameObject*> hidden;
};

TEST_F(GameIntroControllerTest, EntriesPlayInOrderOnceEachForTheirStretchOfTheVideo) {
  auto* intro = MakeIntro();
  EXPECT_EQ(GameIntroController::ins, intro);
  intro->PreloadGameIntro();
  ASSERT_TRUE(intro->HasGameIntroAvailable());
  EXPECT_EQ(intro->selectedGameIntro->url, "https://video.example/a");
  EXPECT_TRUE(intro->gameIntroContainer->activeSelf());
  EXPECT_TRUE(ScreenHidden()) << "hidden from the preload on";
  EXPECT_FALSE(intro->IsPreloaded());
  // Loading takes frames, so the test waits for the preload before it plays.
  ASSERT_TRUE(RunUntil([&] { return intro->IsPreloaded(); }, 120));
  intro->PlayGameIntro();
  EXPECT_TRUE(intro->isPlaying);
  // This stored mark, keyed by the address, is what makes a later controller pass over the entry.
  // It is already set when play begins, not when the video ends.
  EXPECT_TRUE(Settings::GetInt("gameintro-https://video.example/a", 0) == 1) << "played from its start";
  ExpectFinishesAfter(intro, 15);  // 5 to 20 of a minute

  // The next run offers the next entry: to the video's end from 5 s.
  Object::DestroyImmediate(intro->gameObject());
  // The first controller is destroyed, so the new one can know what was played only from the
  // stored marks.
  auto* next = MakeIntro();
  next->PreloadGameIntro();
  ASSERT_TRUE(next->HasGameIntroAvailable());
  EXPECT_EQ(next->selectedGameIntro->url, "https://video.example/b");
  ASSERT_TRUE(RunUntil([&] { return next->IsPreloaded(); }, 120));
  next->PlayGameIntro();
  ExpectFinishesAfter(next, 55);

  // Every entry played: nothing is offered, shown or hidden.
  Object::DestroyImmediate(next->gameObject());
  auto* done = MakeIntro();
  done->PreloadGameIntro();
  EXPECT_FALSE(done->HasGameIntroAvailable());
  // With nothing to load the intro still counts as preloaded; otherwise a caller waiting for it
  // would never go on.
  EXPECT_TRUE(done->IsPreloaded());
  done->PlayGameIntro();
  EXPECT_FALSE(done->isPlaying);
  EXPECT_TRUE(ScreenShown());
  EXPECT_FALSE(done->gameIntroContainer->activeSelf());
  // The controller holds the same config object, so emptying the list here is seen by its next
  // preload.
  config->listGameIntroData.clear();
  done->PreloadGameIntro();
  EXPECT_FALSE(done->HasGameIntroAvailable()) << "an empty list is as good as a played one";
}

TEST_F(GameIntroControllerTest, ASkipEndsItAtOnceAndTheLengthRunningOutChangesNothingMore) {
  auto* intro = MakeIntro();
  intro->PreloadGameIntro();
  ASSERT_TRUE(RunUntil([&] { return intro->IsPreloaded(); }, 120));
  intro->PlayGameIntro();
  // Two of the first entry's 15 seconds go by, so the skip below falls well inside its stretch.
  RunSeconds(2);
  intro->OnApplicationPause(true);
  EXPECT_FALSE(intro->youtubeVideoPlayer->streamPlayer->isPlaying());
  intro->OnApplicationPause(false);
  // Gives the player a few frames to get going again after the resume.
  RunFrames(3);
  EXPECT_TRUE(intro->youtubeVideoPlayer->streamPlayer->isPlaying());
  intro->SkipGameIntro();
  EXPECT_FALSE(intro->isPlaying);
  EXPECT_TRUE(ScreenShown());
  // Hidden again by someone else: the stopped finish does not bring them back.
  for (GameObject* o : hidden) o->SetActive(false);
  // About 13 seconds of the entry were left at the skip. Waiting 20 passes the moment when a
  // finish still pending would have shown the objects again.
  RunSeconds(20);
  EXPECT_TRUE(ScreenHidden());
}

TEST_F(GameIntroControllerTest, AVideoThatDoesNotLoadGivesTheScreenBackAndStaysUnplayed) {
  config->listGameIntroData = {{"https://video.example/broken", 0, 0}};
  auto* intro = MakeIntro();
  intro->PreloadGameIntro();
  // The screen is hidden before the load has succeeded or failed, so a failure has something to
  // undo.
  EXPECT_TRUE(ScreenHidden());
  ASSERT_TRUE(RunUntil([&] { return intro->IsPreloaded(); }, 120)) << "a failed load counts as ready to decide";
  // The failure is acted on here and not during the preload: playing a video that did not load
  // only shows the hidden objects and closes the container.
  intro->PlayGameIntro();
  EXPECT_FALSE(intro->isPlaying);
  EXPECT_TRUE(ScreenShown());
  EXPECT_FALSE(intro->gameIntroContainer->activeSelf());
  // Without the mark the entry is still unplayed, so a later run can offer it again.
  EXPECT_EQ(Settings::GetInt("gameintro-https://video.example/broken", 0), 0);
}

}  // namespace
}  // namespace game
