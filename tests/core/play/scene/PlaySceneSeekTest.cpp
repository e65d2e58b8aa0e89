// Jumps in time on the demo play: a skip forward fires what it passes once
// and never shows the notes it passes over; the debug jumps mark the play
// unranked and can land just before the next chart event; a paused play
// still gets through a jump.
#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "core/music/DebugMusicTimebar.h"
#include "core/play/config/DebugBuild.h"
#include "core/play/config/TestGameConfig.h"
#include "core/play/ui/GameUI.h"
#include "core/timing/BeatTriggers.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/EventSystem.h"
#include "platform/PlatformServices.h"
#include "progression/events/DataEventHandler.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/InGameDebugController.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class PlaySceneSeekTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    GameConfig::AUTO_PLAY = true;
    ChooseSong("echo-bloom", Difficulty::normal);
  }
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    DemoPlayFixture::TearDown();
  }
  void PlayTo(float time) {
    LoadGameScene();
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && SongTime() > time; }, 60 * 40));
    events = DataEventHandler::ins.get();
    ASSERT_NE(events, nullptr);
    ASSERT_FALSE(events->listNoteEventsDataRuntime.empty());
  }
  float SongTime() const { return gc->musicController->GetCurrentTimePlay(); }
  size_t LiveNotes() const {
    return gc->Boxes().boxSquarePool.usedItems.size() + gc->Boxes().boxSquareLongPool.usedItems.size();
  }
  DataEventHandler* events = nullptr;
};

TEST_F(PlaySceneSeekTest, SkippingTenSecondsFiresWhatItPassesOnceAndShowsNoPassedNote) {
  PlayTo(5);
  const float from = SongTime();
  ASSERT_GT(gc->Boxes().generatedNoteCount, 0);
  gc->isUnrankedPlay = false;  // auto play aside
  gc->SkipTime(10);
  EXPECT_NEAR(SongTime(), from + 10, 0.05f);
  EXPECT_EQ(LiveNotes(), 0u) << "the notes on screen are released";
  EXPECT_FALSE(gc->isUnrankedPlay) << "a skip by itself (a song's own start) is no debug jump";
  size_t fired = 0;
  for (const NoteEventData& e : events->listNoteEventsDataRuntime) {
    if (e.startTime < from + 10 - 0.05f) {
      EXPECT_TRUE(e.isTrigger) << e.eventName << " at " << e.startTime;
    }
    if (e.startTime > from + 10 + 0.05f) {
      EXPECT_FALSE(e.isTrigger) << e.eventName << " at " << e.startTime;
    }
    fired += e.isTrigger;
  }
  EXPECT_GT(fired, 0u);
  // Notes from the new time on come again; none of those passed over.
  ASSERT_TRUE(RunUntil([&] { return LiveNotes() > 0; }, 60 * 5));
  for (const Ref<GameObject>& go : gc->Boxes().boxSquarePool.usedItems) {
    if (BoxBase* box = go ? go->GetComponent<BoxBase>() : nullptr) {
      EXPECT_GT(box->boxBaseData.start_time, from + 10 - 0.05f);
    }
  }
}

TEST_F(PlaySceneSeekTest, TheNextEventJumpLandsItsOffsetBeforeTheEventAndIsUnranked) {
  PlayTo(12);
  auto config = std::make_shared<TestGameConfig>();
  config->timeOffsetEventSkip = 1;
  events->testGameConfig = config;
  NoteEventData* next = events->GetNextEvent();
  ASSERT_NE(next, nullptr);
  next->startTime = 30;  // the next event of the chart at 30 s
  float limit = gc->MusicLength();
  for (TimeMusicTrigger* t : Object::FindObjectsOfType<TimeMusicTrigger>())
    if (gc->IsTriggerAhead(t)) limit = std::min(limit, t->timeTrigger);
  const float now = SongTime();
  gc->isUnrankedPlay = false;
  gc->DebugSkipToNextEvent();
  EXPECT_NEAR(SongTime(), std::min(limit, 30.0f) - 1, 0.02f) << "a jump of " << std::min(limit, 30.0f) - 1 - now;
  EXPECT_TRUE(gc->isUnrankedPlay);
}

TEST_F(PlaySceneSeekTest, TheSceneTestersToolsSteerThePlay) {
  // The tools are a debug build's; this test opens them in any build.
  engine::SlotRestore keep{DebugBuild::toolsEnabled};
  DebugBuild::toolsEnabled = 1;
  PlayTo(3);
  auto* tools = Object::FindObjectOfType<InGameDebugController>();
  ASSERT_NE(tools, nullptr);
  const float from = SongTime();
  tools->DebugSkipTime(4);
  EXPECT_NEAR(SongTime(), from + 4, 0.05f);
  for (const char* text : {"", "two", "3x"}) {
    tools->inputFieldNextGameIndex->set_text(text);
    EXPECT_FALSE(tools->NextGameIndex()) << text;
  }
  tools->inputFieldNextGameIndex->set_text("2");
  EXPECT_EQ(tools->NextGameIndex(), 2);

  // The scene's command list reaches the console.
  platform::DebugConsole& console = platform::PlatformServices::console();
  const bool before = console.debugMode;
  console.debugMode = true;
  GameController::SetDebugNotDie(false);
  EXPECT_EQ(console.Execute("kc 0"), platform::ConsoleResult::Done);
  EXPECT_TRUE(GameController::DebugNotDie());
  GameController::SetDebugNotDie(false);
  console.debugMode = before;

  tools->DebugEndGame();
  EXPECT_TRUE(
      RunUntil([] { return SceneManager::GetActiveScene().name == SceneController::SCENE_GAME_RESULT; }, 60 * 10));
}

TEST_F(PlaySceneSeekTest, AJumpWhilePausedStillEnds) {
  PlayTo(3);
  gc->PauseGame();
  SetTimeScale(0);
  RunFrame();
  const float from = SongTime();
  gc->isUnrankedPlay = false;
  gc->DebugSkipTime(4);  // the sweep steps by 1/60 s with a stopped clock
  EXPECT_NEAR(SongTime(), from + 4, 0.05f);
  EXPECT_TRUE(gc->isUnrankedPlay);

  // The testers' console word, in debug mode only.
  platform::DebugConsole& console = platform::PlatformServices::console();
  const bool before = console.debugMode;
  console.debugMode = true;
  EXPECT_EQ(console.Execute("dst 3"), platform::ConsoleResult::Done);
  EXPECT_NEAR(SongTime(), from + 7, 0.05f);
  console.debugMode = before;
}

TEST_F(PlaySceneSeekTest, TheDebugSeekBarShowsInDebugModeAndJumpsWhereItIsReleased) {
  PlayerDataStore::ThisRun().debugMode = false;
  PlayTo(5);
  GameUI* ui = Object::FindObjectOfType<GameUI>();
  ASSERT_TRUE(ui && ui->hudContainer);
  auto* bar = ui->hudContainer->GetComponentInChildren<DebugMusicTimebar>(true);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->gameObject()->activeSelf()) << "a player's play has no seek bar";
  EXPECT_FALSE(dynamic_cast<DebugMusicTimebar*>(gc->Wiring().timeBar.get())) << "the progress bar stays the plain one";
  PlayerDataStore::ThisRun().debugMode = true;
  RunFrame();
  ASSERT_TRUE(bar->gameObject()->activeInHierarchy());
  Slider* slider = bar->sliderTime.get();
  ASSERT_NE(slider, nullptr);
  EXPECT_FLOAT_EQ(bar->lastSliderValue, 0);
  RunFrames(30);
  EXPECT_FLOAT_EQ(slider->value(), 0) << "the seek bar does not follow the music";
  gc->isUnrankedPlay = false;  // auto play aside
  const float duration = MusicTimeBar::SongDuration(*gc);
  ASSERT_GT(duration, 40);

  // Dragging shows the time the slider stands for and leaves the play alone.
  EventSystem::PointerDown(slider->gameObject());
  const float before = SongTime();
  slider->set_value(0.5f);
  EXPECT_EQ(bar->txtTime->text, DebugMusicTimebar::TenthsText(duration * 0.5f));
  EXPECT_EQ(bar->txtTimeLeft->text, MusicTimeBar::FormatSeconds(static_cast<long long>(std::ceil(duration * 0.5f))));
  EXPECT_FLOAT_EQ(SongTime(), before);

  // Released at the value of the last seek: nothing.
  slider->set_value(bar->lastSliderValue);
  {
    LogCapture log;
    EventSystem::PointerUp(slider->gameObject());
    EXPECT_FALSE(log.Contains("sliderTime value changed"));
  }
  EXPECT_NEAR(SongTime(), before, 0.02f);
  EXPECT_FALSE(gc->isUnrankedPlay);

  // Released elsewhere: logged, the play moves there and is no longer ranked.
  EventSystem::PointerDown(slider->gameObject());
  slider->set_value(0.5f);
  LogCapture log;
  EventSystem::PointerUp(slider->gameObject());
  EXPECT_TRUE(log.Contains("sliderTime value changed from 0 to 0.5"));
  EXPECT_FLOAT_EQ(bar->lastSliderValue, 0.5f);
  EXPECT_NEAR(SongTime(), duration * 0.5f + bar->SongStartTime(), 0.02f);
  EXPECT_TRUE(gc->isUnrankedPlay);
  RunFrames(30);
  EXPECT_GT(SongTime(), duration * 0.5f) << "the play goes on from there";
}

TEST(DebugMusicTimebarText, PlayedTimeIsCutToOneDecimal) {
  const std::vector<std::pair<float, std::string>> cases{
      {12.37f, "12.3"}, {12.0f, "12"}, {0.05f, "0"}, {59.99f, "59.9"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DebugMusicTimebar::TenthsText(seconds), text) << seconds;
}

}  // namespace
}  // namespace game
