// What the play asks of its context, with and without a level behind it, and
// a play that has none: its notes are those of a one-player play.
#include "core/play/controller/PlayContext.h"

#include "core/play/level/LevelController.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

// Asks the play context the same questions with a level present and with none, then runs short
// plays to see the effect on note direction. The level is reached through the static
// LevelController::ins, which the tests clear and set again by hand.
class PlayContextTest : public PlayFixture {};

TEST_F(PlayContextTest, AnswersFromTheLevelAsItStandsAndDefaultsWithout) {
  // Created before the level's fields are changed, so a context that copied them at construction
  // would fail the checks below.
  PlayContext context;
  level->gameMode = GameMode::PracticeFreePlay;
  level->gameDifficultMode = Difficulty::hell;
  level->isSelectPlayer1 = false;
  level->timeStartLoadGame = 2.5f;
  EXPECT_EQ(context.Level(), level);
  EXPECT_EQ(context.mode(), GameMode::PracticeFreePlay);
  EXPECT_EQ(context.difficulty(), Difficulty::hell);
  EXPECT_TRUE(context.IsPracticeMode());
  EXPECT_FALSE(context.IsStoryMode());
  EXPECT_FALSE(context.IsSelectPlayer1());
  EXPECT_FLOAT_EQ(context.LoadStartTime(), 2.5f);
  EXPECT_FALSE(context.IsBotPlay());
  level->isBotPlay = true;  // a flag the level turns mid-play is seen at once
  level->isSwapCharacter = true;
  level->gameMode = GameMode::StoryModeNoteUp;
  EXPECT_TRUE(context.IsBotPlay());
  EXPECT_TRUE(context.IsSwapCharacter());
  EXPECT_TRUE(context.IsStoryMode());

  LevelController::ins = nullptr;
  EXPECT_EQ(context.Level(), nullptr);
  EXPECT_EQ(context.CurrentSong(), nullptr);
  EXPECT_EQ(context.mode(), GameMode::FreePlay);
  EXPECT_EQ(context.difficulty(), Difficulty::normal);
  EXPECT_EQ(context.SongIndex(), 0);
  EXPECT_FALSE(context.IsBotPlay() || context.IsSwapCharacter() || context.IsStoryMode() || context.IsPracticeMode());
  // The level still says false here, so true can only be the default used without a level.
  EXPECT_TRUE(context.IsSelectPlayer1());
  EXPECT_FLOAT_EQ(context.LoadStartTime(), 0);
}

TEST_F(PlayContextTest, TwoPlayerNotesRiseForTheOtherSideOnlyWithALevel) {
  struct Case {
    bool withLevel;
    bool selectPlayer1;
    bool playerRises, opponentRises;
  };
  // With a level, the side that was not selected gets the rising notes, so changing the selection
  // swaps them. Without one, neither side rises even though the two-player flag is on.
  for (Case c : {Case{true, true, false, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
    // Each round starts from fresh music; otherwise the notes of earlier rounds would pile up and
    // the wait for exactly two boxes would not hold.
    music = ChartPlayMusic();
    music.notes.push_back(Note(0.5f, 0, true));
    music.notes.push_back(Note(0.5f, 1, false));
    level->isSelectPlayer1 = c.selectPlayer1;
    LevelController::ins = c.withLevel ? level : nullptr;
    gc->isTwoDrummelMode = true;
    gc->ResetNotes(false);
    StartPlay();
    // Waits for both boxes, since the loop below would pass without checking anything if none were
    // live.
    ASSERT_TRUE(RunUntil([&] { return LiveBoxes().size() == 2; }, 20000));
    for (BoxBase* b : LiveBoxes())
      EXPECT_EQ(b->isNoteDownToUp, b->isOpponent ? c.opponentRises : c.playerRises)
          << c.withLevel << c.selectPlayer1 << b->isOpponent;
    // Leaves the running state so that the next round's StartPlay begins from preparation.
    gc->gameState = GameState::PREPARING;
  }
  // The last case leaves the static pointer null, so it is put back before the fixture is torn
  // down.
  LevelController::ins = level;
}

}  // namespace
}  // namespace game
