// What the play asks of its session, with and without a level behind it, and
// a play that has none: its notes are those of a one-player play.
#include "core/play/session/PlaySession.h"

#include "core/play/level/LevelController.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

class PlaySessionTest : public PlayFixture {};

TEST_F(PlaySessionTest, AnswersFromTheLevelAsItStandsAndDefaultsWithout) {
  const PlaySession context(level);
  level->gameMode = GameMode::PracticeFreePlay;
  level->gameDifficultMode = Difficulty::hell;
  level->isSelectPlayer1 = false;
  level->timeStartLoadGame = 2.5f;
  EXPECT_TRUE(context.HasLevel());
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
  context.CountRevival();  // the writes back land on the level
  context.SetMode(GameMode::FreePlay);
  EXPECT_EQ(level->numRevival, 1);
  EXPECT_EQ(context.Revivals(), 1);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);

  const PlaySession none;
  EXPECT_FALSE(none.HasLevel());
  EXPECT_EQ(none.CurrentSong(), nullptr);
  EXPECT_EQ(none.mode(), GameMode::FreePlay);
  EXPECT_EQ(none.difficulty(), Difficulty::normal);
  EXPECT_EQ(none.SongIndex(), 0);
  EXPECT_FALSE(none.IsBotPlay() || none.IsSwapCharacter() || none.IsStoryMode() || none.IsPracticeMode());
  EXPECT_TRUE(none.IsSelectPlayer1());
  EXPECT_FLOAT_EQ(none.LoadStartTime(), 0);
  none.AddScore(100, false, true);  // no level: nothing to write to, no song to go on to
  none.CountRevival();
  EXPECT_EQ(level->currentScore, 0);
  EXPECT_EQ(none.Revivals(), 0);
  EXPECT_EQ(none.NextSong(), nullptr);
  EXPECT_FALSE(none.ReplaySong() || none.PreviousSong() || none.IsClearWeek() || none.CanUnlockSong());
  EXPECT_TRUE(none.SongIds().empty() && none.WeekIdsThrough(3).empty());
}

TEST_F(PlaySessionTest, TwoPlayerNotesRiseForTheOtherSideOnlyWithALevel) {
  struct Case {
    bool withLevel;
    bool selectPlayer1;
    bool playerRises, opponentRises;
  };
  for (Case c : {Case{true, true, false, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
    music = ChartPlayMusic();
    music.notes.push_back(Note(0.5f, 0, true));
    music.notes.push_back(Note(0.5f, 1, false));
    level->isSelectPlayer1 = c.selectPlayer1;
    gc->HandSession(std::make_shared<PlaySession>(c.withLevel ? level : nullptr));
    gc->isTwoDrummelMode = true;
    gc->ResetNotes(false);
    StartPlay();
    ASSERT_TRUE(RunUntil([&] { return LiveBoxes().size() == 2; }, 20000));
    for (BoxBase* b : LiveBoxes())
      EXPECT_EQ(b->isNoteDownToUp, b->isOpponent ? c.opponentRises : c.playerRises)
          << c.withLevel << c.selectPlayer1 << b->isOpponent;
    gc->gameState = GameState::PREPARING;
  }
}

}  // namespace
}  // namespace game
