// Score, accuracy, ratings, health rules and speed changes.
#include <cmath>

#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/Skills.h"
#include "content/songs/Song.h"
#include "online/backup/DataTransaction.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {
using RatingState = TextScoreBonusEffect::RatingState;

// Drives the play controller through scoring, misses, speed changes and coin rewards, and compares
// the results with worked numbers. Some tests set tally, health or level fields directly and call
// one controller method; others start a play with StartPlay and run frames so that notes and timed
// changes move on. The controller, level, health and music come from PlayFixture. Time scale,
// boost, config and debug flags are reached through statics, so a value set there is not tied to
// one controller.
class ScoreAndSpeedTest : public PlayFixture {};

TEST_F(ScoreAndSpeedTest, AccuracyTopPercentAndFullComboText) {
  struct Row {
    int p, g, c, b, m, passed;
    float accuracy;
    int top;
    const char* fc;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 100, 1, "?"},           {0, 0, 0, 0, 1, 0, 0, 99, "SDCB"},
      {2, 0, 0, 0, 1, 3, 66.66f, 33, "SDCB"},    {3, 0, 0, 0, 2, 15, 60, 70, "SDCB"},
      {50, 0, 0, 0, 10, 60, 83.33f, 1, "Clear"}, {5, 0, 0, 0, 0, 5, 100, 1, "SFC"},
      {5, 1, 0, 0, 0, 6, 95.83f, 1, "GFC"},      {5, 0, 1, 0, 0, 6, 91.66f, 1, "FC"},
      {5, 0, 0, 1, 0, 6, 87.5f, 1, "FC"},
  };
  for (const Row& r : rows) {
    gc->tally.ResetCounts();
    // ResetCounts also clears the passed notes, so passes are counted after it. The judgement
    // counts are then written directly, which lets a row pass more notes than it judges.
    for (int i = 0; i < r.passed; ++i) gc->countBoxPass(true);
    gc->tally.perfectCount = r.p, gc->tally.goodCount = r.g, gc->tally.coolCount = r.c, gc->tally.badCount = r.b,
    gc->tally.missCount = r.m;
    // Each judgement has a weight: perfect 1, good 0.75, cool 0.5, bad 0.25, miss 0. Five perfect
    // and one good give 5.75 / 6 = 95.83. The percent is cut, not rounded, to two decimals: 5.5 /
    // 6 is expected as 91.66.
    EXPECT_FLOAT_EQ(gc->GetAccuracy(), r.accuracy) << r.p << "/" << r.m;
    EXPECT_EQ(gc->GetTopPercent(), r.top) << r.p << "/" << r.m;
    EXPECT_EQ(gc->GetRatingFC(), r.fc) << r.p << "/" << r.m;
  }
}

TEST_F(ScoreAndSpeedTest, RatingLevelOrder) {
  using R = RatingLevel;
  // At 100 percent the combo text decides between PerfectGold and Perfect. Below that the percent
  // decides, and 50 is still Good while 49 is Bad.
  EXPECT_EQ(GameController::GetRatingLevel(100, "SFC", true, false, false), R::PerfectGold);
  EXPECT_EQ(GameController::GetRatingLevel(100, "GFC", true, false, false), R::Perfect);
  EXPECT_EQ(GameController::GetRatingLevel(90, "FC", true, false, false), R::Excellent);
  EXPECT_EQ(GameController::GetRatingLevel(70, "FC", true, false, false), R::Great);
  EXPECT_EQ(GameController::GetRatingLevel(50, "FC", true, false, false), R::Good);
  EXPECT_EQ(GameController::GetRatingLevel(49, "FC", true, false, false), R::Bad);
  EXPECT_EQ(GameController::GetRatingLevel(100, "SFC", false, false, false), R::Bad);
  // Either of the last two flags gives None, and that outranks the result: the line above is Bad
  // for the same loss without the flag.
  EXPECT_EQ(GameController::GetRatingLevel(100, "SFC", false, true, false), R::None);
  EXPECT_EQ(GameController::GetRatingLevel(100, "SFC", true, false, true), R::None);
}

TEST_F(ScoreAndSpeedTest, HitPointsAndBotPlayKeepsScoreZero) {
  gc->tally.combo = 10;
  EXPECT_EQ(gc->GetScoreTouchedBonus(RatingState::PERFECT), 12);
  EXPECT_EQ(gc->GetScoreTouchedBonus(RatingState::GOOD), 2);
  EXPECT_EQ(gc->GetScoreTouchedBonus(RatingState::BAD), 0);
  gc->AddScore(7);
  EXPECT_EQ(gc->tally.score, 7);
  // From here AddScore must leave both the tally and the play result at the 7 points already
  // earned.
  level->isBotPlay = true;
  gc->AddScore(7);
  EXPECT_EQ(gc->tally.score, 7);
  EXPECT_EQ(gc->playResult()->Score, 7);
}

TEST_F(ScoreAndSpeedTest, MissGuardsKeepHealthButStillCountTheMiss) {
  health.Reset(30);
  gc->tally.combo = 5;
  GameController::SetDebugNotDie(true);
  int raised = 0;
  // A miss reported without a box raises the event with a null pointer, so handlers must accept
  // null.
  gc->onMissOrWrongTapBox.Add([&](BoxBase* b) { raised += b == nullptr; });
  gc->HandleMiss(0, 3, "");
  EXPECT_FLOAT_EQ(health.health, 15);
  EXPECT_EQ(gc->tally.missCount, 1);
  EXPECT_EQ(gc->tally.combo, 0);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(gc->tally.TurnComboUnbroken());
  // The flag is static and would outlive this test if left on.
  GameController::SetDebugNotDie(false);
  // A miss of 40 is more than the 15 left, and health stops at 0 instead of going negative.
  gc->HandleMiss(0, 40, "");
  EXPECT_FLOAT_EQ(health.health, 0);
  EXPECT_EQ(health.dieCount, 1);
  // A further miss at zero health reports death again.
  gc->HandleMiss(0, 1, "");
  EXPECT_EQ(health.dieCount, 2);
}

TEST_F(ScoreAndSpeedTest, EnemyDamageNeverLowersHealthBelowTheFloor) {
  // Health starts below the floor of 5. A hit of 2 may neither take it down to 2 nor lift it to 5,
  // so it stays at 4.
  health.health = 4;
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->enemyDamage = 2;
  map->minHPRemainWhenEnemyDamage = 5;
  gc->SetStageMap(map);
  gc->healthTuning.heroDamageReceivedRatio = 1;
  GameObject* go = gc->TakeBoxObject(0, "");
  BoxBase* opp = go->GetComponent<BoxBase>();
  opp->isOpponent = true;
  gc->HandleTouchSuccessNote(opp);
  EXPECT_FLOAT_EQ(health.health, 4);
}

TEST_F(ScoreAndSpeedTest, StartSpeedFollowsSongBoostAndHellMinimum) {
  gc->LoadConfig();
  auto record = std::make_shared<Song>();
  record->speedMultipleHell = 1.2f;
  gc->SetSongRecord(record);
  level->gameDifficultMode = Difficulty::hell;
  // The song's 1.2 alone would give 6.25 * 1.2 = 7.5, as in normal mode below; hell mode raises
  // the start to 18.75.
  EXPECT_FLOAT_EQ(gc->GetStartSpeed(), 18.75f);
  level->gameDifficultMode = Difficulty::normal;
  record->speedMultiple = 1.2f;
  EXPECT_FLOAT_EQ(gc->GetStartSpeed(), 7.5f);
  BoostState::Flag(BoostType::Speed) = true;
  BoostState::SpeedValue() = 2;
  EXPECT_FLOAT_EQ(gc->GetStartSpeed(), 7.5f * BoostState::GetSpeedRate());
}

TEST_F(ScoreAndSpeedTest, SpeedChangesReplaceEveryLiveNote) {
  music.notes = {Note(2.0f, 0), Note(2.5f, 1), Note(3.0f, 2)};
  StartPlay();
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount == 3; }));
  RunFrames(20);
  // A note's height is the perfect line plus remaining time times speed, so a note one second away
  // at 6.25 stands 6.25 above the line. The tolerance is one frame of travel plus a small rounding
  // margin.
  auto expectOnTime = [&](float speed) {
    const float m = music.GetCurrentTimePlay();
    for (BoxBase* b : LiveBoxes()) {
      const float expected = kPerfectY + (b->noteStartTime + 0.225f - m) * speed;
      EXPECT_NEAR(b->boxPosition.y, expected, speed * kFrame + 1e-3f) << b->noteStartTime;
      EXPECT_NEAR(b->transform()->position().y, b->boxPosition.y, 1e-4f);
    }
  };
  expectOnTime(6.25f);
  gc->ChangeSpeed(12.5f);
  EXPECT_FLOAT_EQ(gc->songClock.travel, 13.0f / 12.5f);
  // No frame has run since the change, so ChangeSpeed itself must have moved the live notes.
  expectOnTime(12.5f);
  RunFrames(10);
  expectOnTime(12.5f);
  EXPECT_FLOAT_EQ(gc->GetSpeedRate(), 2.0f);
  EXPECT_EQ(gc->GetScoreBonusBySpeed(), 6);
}

TEST_F(ScoreAndSpeedTest, TimedScrollSpeedChangesEndOnTheirTarget) {
  StartPlay(30);
  gc->ChangeScrollSpeed(2, 0);
  EXPECT_FLOAT_EQ(gc->speed.boxSpeed, 12.5f);
  EXPECT_FALSE(gc->speed.Changing());
  // The factor applies to the base speed of 6.25, not to the current one: from 9 a factor of 2
  // still ends at 12.5, not 18.
  gc->ChangeSpeed(9);
  gc->ChangeScrollSpeed(2, 1);
  EXPECT_TRUE(gc->speed.Changing());
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(gc->speed.boxSpeed, 12.5f);
  EXPECT_FALSE(gc->speed.Changing());
  gc->ChangeSpeed(9);
  // AddScrollSpeed adds to the current speed, 9 + 2 = 11, and a timed add is not reported by
  // Changing().
  gc->AddScrollSpeed(2, 1);
  EXPECT_FALSE(gc->speed.Changing());
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(gc->speed.boxSpeed, 11);
}

TEST_F(ScoreAndSpeedTest, SpeedOfZeroOrBelowIsHeldPositive) {
  StartPlay(30);
  gc->ChangeScrollSpeed(0, 0);
  EXPECT_GT(gc->speed.boxSpeed, 0);
  // Travel time is a distance divided by the speed, so a speed of zero would make it infinite.
  EXPECT_TRUE(std::isfinite(gc->songClock.travel));
  gc->AddScrollSpeed(-100, 0);
  EXPECT_GT(gc->speed.boxSpeed, 0);
  EXPECT_TRUE(std::isfinite(gc->songClock.travel));
  EXPECT_FALSE(gc->changeGameSpeed(0));
  EXPECT_FALSE(gc->changeGameSpeed(1));
  EXPECT_TRUE(gc->changeGameSpeed(1.5f));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
  EXPECT_EQ(gc->GetScoreBonusByGameSpeed(), 5);
}

TEST_F(ScoreAndSpeedTest, TimedSlowMotionLastsItsGameTime) {
  // Two seconds of game time at half speed take 4 real seconds; the checks fall at 3.9 and 4.1.
  gc->SetSlowMotionInTime(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  RunSeconds(3.9);  // real seconds: 1.95 s of game time
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(gc->speed.gameSpeed, 1.0f);  // slow motion is not a game speed
}

TEST_F(ScoreAndSpeedTest, CoinsOfAWinFollowSongDifficultyAndMultiplier) {
  level->gameDifficultMode = Difficulty::hard;
  EXPECT_EQ(gc->GetCoinBonus(GameResult::WIN), 10);  // no map, no song: the default alone
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->myPlayer = Create("Hero")->AddComponent<Character>();
  GameConfig::ENABLE_CHARACTER_SKILL = 1;
  auto character = std::make_shared<CharacterResource>();
  character->skills.push_back(std::make_shared<IncreaseCoinSkill>());
  map->myPlayer->characterResource = SelectedCharacter::ForHero(character);
  gc->SetStageMap(map);
  EXPECT_EQ(gc->GetCoinBonus(GameResult::WIN), 20);
  EXPECT_EQ(DataTransaction::Instance()->xCoinTimes, 2);
  auto record = std::make_shared<Song>();
  record->numCoinBonusHard = 7;
  gc->SetSongRecord(record);
  // The song's own amount replaces the default 10 and the skill still doubles it: 7 * 2 = 14.
  EXPECT_EQ(gc->GetCoinBonus(GameResult::WIN), 14);
  EXPECT_EQ(gc->GetCoinBonus(GameResult::LOSE), 0);
}

}  // namespace
}  // namespace game
