// The down-to-up mode played in process as the executable plays it: its own
// scene and controller, the notes rising from below the screen to the upper
// tap area, touches written from the chart landing on the lanes.
#include <gtest/gtest.h>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "tests/app/ChartTimeline.h"

namespace app {
namespace {

// The free play and the story of the mode.
class NoteUpPlayTest : public engine::EngineTest, public ::testing::WithParamInterface<game::GameMode> {};

TEST_P(NoteUpPlayTest, RisingNotesTouchedOnTheirLanesWinWithAFullCombo) {
  int notes = 0;
  const std::string input = testing::WriteChartTimeline(dataDir() + "/note-up-touches.txt", 0, &notes);
  ASSERT_GT(notes, 50);
  RunOptions options;
  options.inputFile = input;
  options.mode = GetParam();
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;

  // The first player note that shows, followed as it climbs to the perfect line.
  game::BoxBase* note = nullptr;
  for (int i = 0; i < 60 * 60 && !note; ++i) {
    play.Step();
    if (game::GameController* gc = game::RunningPlay::Controller())
      gc->ForEachLiveBox([&](game::BoxBase* b) {
        if (!note && !b->isOpponent && !b->isTouched) note = b;
      });
  }
  ASSERT_NE(note, nullptr);
  game::GameController* gc = game::RunningPlay::Controller();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameDownToUp");
  EXPECT_EQ(gc->TypeName(), "DTUGameController");
  ASSERT_TRUE(gc->SecondTapArea());
  const float line = gc->SecondTapArea()->position().y;
  EXPECT_GT(line, gc->TapArea()->position().y) << "the perfect line is the upper tap area";
  EXPECT_TRUE(note->isNoteDownToUp);
  float y = note->boxPosition.y;
  EXPECT_LT(y, gc->TapArea()->position().y) << "a note shows up below the lower tap area";
  float highest = y;
  while (!note->isTouched && note->gameObject()->activeSelf()) {
    play.Step();
    EXPECT_GE(note->boxPosition.y, y) << "rising all the way";
    y = note->boxPosition.y;
    highest = std::max(highest, y);
  }
  EXPECT_TRUE(note->isTouched);
  EXPECT_NEAR(highest, line, 0.5f) << "touched on the perfect line";

  // A held note's body trails below its head, the way it came.
  int longNotesSeen = 0;
  for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown(); ++i) {
    play.Step();
    if (game::GameController* c = game::RunningPlay::Controller(); c && c->isPlaying())
      c->ForEachLiveBox([&](game::BoxBase* b) {
        engine::GameObject* body = b->lineObj.get();
        if (!b->IsLongNote() || !body || !body->activeSelf() || b->isTouched) return;
        ++longNotesSeen;
        EXPECT_LT(body->transform()->localScale.y, 0) << "note " << b->boxID;
      });
  }
  EXPECT_GT(longNotesSeen, 0);
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(r.perfect + r.good, notes);
  EXPECT_EQ(r.miss, 0);
  EXPECT_EQ(r.wrongPresses, 0);
  EXPECT_EQ(r.maxCombo, notes);
}

INSTANTIATE_TEST_SUITE_P(Modes, NoteUpPlayTest,
                         ::testing::Values(game::GameMode::FreePlayNoteUp, game::GameMode::StoryModeNoteUp),
                         [](const auto& info) { return game::GameModeName(info.param); });

}  // namespace
}  // namespace app
