// Jumps in time on the demo play: a skip forward fires what it passes once
// and never shows the notes it passes over; the debug jumps mark the play
// unranked and can land just before the next chart event; a paused play
// still gets through a jump.
#include <gtest/gtest.h>

#include "core/play/config/TestGameConfig.h"
#include "core/timing/BeatTriggers.h"
#include "platform/PlatformServices.h"
#include "progression/events/DataEventHandler.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class PlaySceneSeekTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    GameConfig::AUTO_PLAY = true;
    ChooseSong("echo-bloom", Difficulty::normal);
  }
  void PlayTo(float time) {
    LoadGameScene();
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && SongTime() > time; }, 60 * 40));
    events = DataEventHandler::ins.get();
    ASSERT_NE(events, nullptr);
    ASSERT_FALSE(events->listNoteEventsDataRuntime.empty());
  }
  float SongTime() const { return gc->musicController->GetCurrentTimePlay(); }
  size_t LiveNotes() const { return gc->boxSquarePool.usedItems.size() + gc->boxSquareLongPool.usedItems.size(); }
  DataEventHandler* events = nullptr;
};

TEST_F(PlaySceneSeekTest, SkippingTenSecondsFiresWhatItPassesOnceAndShowsNoPassedNote) {
  PlayTo(5);
  const float from = SongTime();
  ASSERT_GT(gc->generatedNoteCount, 0);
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
  for (const Ref<GameObject>& go : gc->boxSquarePool.usedItems) {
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

}  // namespace
}  // namespace game
