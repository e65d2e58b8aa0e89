// Whole plays of small fixture charts against a scripted touch timeline.
#include <cmath>

#include "content/songs/Song.h"
#include "core/notes/NoteMappingData.h"
#include "engine/settings/Settings.h"
#include "online/backup/DataTransaction.h"
#include "platform/PlatformServices.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

class HeadlessPlayTest : public PlayFixture {
 protected:
  // Builds a song record with nothing but maxPP set, the value from which performance points are
  // worked out.
  static std::shared_ptr<Song> SongWithMaxPP(int maxPP) {
    auto song = std::make_shared<Song>();
    song->maxPP = maxPP;
    return song;
  }
};

TEST_F(HeadlessPlayTest, NoteIsCreatedTravelTimeAheadAndReachesTheLineOnItsTime) {
  music.notes = {Note(1.0f, 1)};
  StartPlay();
  EXPECT_FLOAT_EQ(gc->speed.boxSpeed, 6.25f);
  // The distance from spawn height to line is 13 units, so at 6.25 units per second a note is
  // created 13 / 6.25 = 2.08 s before its hit time.
  EXPECT_FLOAT_EQ(gc->songClock.travel, 13.0f / 6.25f);
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount == 1; }));
  // Read right after the note appears, so it can be up to one frame late. That is why the position
  // and time checks below allow one frame of movement or time.
  const double created = Time::unscaledTimeAsDouble();
  std::vector<BoxBase*> boxes = LiveBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  BoxBase* box = boxes[0];
  // Created at the spawn height, timeMoving before it reaches the line.
  EXPECT_NEAR(box->boxPosition.y, 10.0f, 6.25f * kFrame + 1e-3f);
  EXPECT_NEAR(box->boxPosition.x, -1.0f, 1e-5f);
  EXPECT_EQ(box->lane, 1);
  EXPECT_NEAR(HitTime(1.0f) - created, gc->songClock.travel, kFrame + 1e-4);
  RunTo(HitTime(1.0f));
  EXPECT_NEAR(box->boxPosition.y, kPerfectY, 6.25f * kFrame + 1e-3f);
}

TEST_F(HeadlessPlayTest, GeneratorDropsCrowdedNotesAndPlaysTheOpponentsItself) {
  music.notes = {Note(1.0f, 0), Note(1.005f, 0),        // a duplicate in lane 0
                 Note(1.3f, 1, false),                  // opponent right after the player's note: hidden
                 Note(2.5f, 2, false), Note(3.0f, 3)};  // opponent shown, then the last (player) note
  auto haptics = std::make_unique<platform::FakeHapticsService>();
  // The reference has to be taken before the move: Install takes over the pointer, and the test
  // still needs to read the recorded calls afterwards.
  platform::FakeHapticsService& pulses = *haptics;
  platform::PlatformServices::Install(std::move(haptics));
  StartPlay();
  // The counter covers notes that were read from the chart, including dropped ones. It reaches 5
  // although only four boxes are live, as the note at 1.005 gets none.
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount == 5; }));
  std::vector<BoxBase*> boxes = LiveBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  int shownOpponents = 0, hiddenOpponents = 0;
  for (BoxBase* b : boxes) {
    if (b->isOpponent) (b->isShowNote ? shownOpponents : hiddenOpponents)++;
    EXPECT_EQ(b->isLastBox, b->noteStartTime == 3.0f);
  }
  EXPECT_EQ(shownOpponents, 1);
  EXPECT_EQ(hiddenOpponents, 1);
  // The total covers only the player's notes at 1.0 and 3.0; the dropped duplicate and the
  // opponent's notes are left out.
  EXPECT_EQ(gc->playerPPSystem.totalNotes, 2);
  Tap(HitTime(1.0f), 0);
  Tap(HitTime(3.0f), 3);
  RunTo(HitTime(3.0f, 1.3f));  // the last note has left through the bottom
  // Opponent notes were touched at the line by themselves and add nothing.
  EXPECT_EQ(gc->tally.perfectCount, 2);
  EXPECT_EQ(gc->tally.missCount, 0);
  // PERFECT at combo 1 gives 5 and at combo 2 gives 6. The second hit being worth 6 shows that the
  // opponent's notes in between neither raise nor break the combo.
  EXPECT_EQ(gc->tally.score, 5 + 6);
  EXPECT_EQ(gc->tally.PassedNotes(), 4);
  EXPECT_EQ(gc->tally.PassedPlayerNotes(), 2);
  // Only the player's own hits pulse.
  EXPECT_EQ(pulses.calls, (std::vector<std::string>{"MediumImpact", "MediumImpact"}));
}

TEST_F(HeadlessPlayTest, MappedNotesUseTheirOwnTemplatesAndPools) {
  NoteMappingData mapping;
  GameObject* bomb = Create("Bomb");
  // The value 1 serves as a marker: finding it on the spawned box shows which template the box was
  // made from.
  bomb->AddComponent<BoxBase>()->priorityCheckTouch = 1;
  bomb->SetActive(false);
  NoteMappingPrefab entry;
  entry.tag = "bomb";
  entry.id = 0;
  entry.prefab = bomb;
  entry.isShortNoteOnly = true;
  mapping.listNotePrefab.push_back(entry);
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->noteMappingData = &mapping;
  gc->SetStageMap(map);
  BoxBaseData tagged = Note(1.0f, 0, true, 1.0f);  // long in the chart, short-only by its mapping
  tagged.note_tag = "bomb";
  music.notes = {tagged, Note(1.5f, 1)};
  StartPlay();
  ASSERT_TRUE(RunUntil([&] { return gc->Boxes().generatedNoteCount == 2; }));
  // The pool key follows the chart, where the note is long, so it ends in "-long" even though the
  // mapping then turns the box into a short note.
  ASSERT_EQ(gc->Boxes().specialBoxPoolHash.count("bomb-long"), 1u);
  SceneObjectPool& pool = *gc->Boxes().specialBoxPoolHash.at("bomb-long");
  ASSERT_EQ(pool.usedItems.size(), 1u);
  BoxBase* b = pool.usedItems[0]->GetComponent<BoxBase>();
  EXPECT_EQ(b->priorityCheckTouch, 1);  // made from the mapped template
  EXPECT_FALSE(b->IsLongNote());
  EXPECT_FLOAT_EQ(b->sizeY, 0.5f);
  // The untagged note still comes from the ordinary pool, so a mapping affects only notes that
  // carry its tag.
  EXPECT_EQ(gc->Boxes().boxSquarePool.usedItems.size(), 1u);
  gc->SetStageMap(nullptr);  // the mapping dies with this test's scope
}

TEST_F(HeadlessPlayTest, TapsAtChosenOffsetsGetEachJudgement) {
  // +0.1 s late is 0.625 units (GOOD), 0.13 s early 0.81 (COOL), 0.175 s late 1.09 (BAD).
  music.notes = {Note(1.0f, 0), Note(2.0f, 1), Note(3.0f, 2), Note(4.0f, 3)};
  StartPlay();
  Tap(HitTime(1.0f, 0.0f), 0);
  Tap(HitTime(2.0f, 0.1f), 1);
  Tap(HitTime(3.0f, -0.13f), 2);
  Tap(HitTime(4.0f, 0.175f), 3);
  RunTo(HitTime(4.0f, 0.5f));
  EXPECT_EQ(gc->tally.perfectCount, 1);
  EXPECT_EQ(gc->tally.goodCount, 1);
  EXPECT_EQ(gc->tally.coolCount, 1);
  EXPECT_EQ(gc->tally.badCount, 1);
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(gc->tally.combo, 4);
  // Normal difficulty, no boost: PERFECT at combo 1 (1+2+1+1), GOOD 2+1+1, COOL 1+1+1, BAD 0+1+1.
  EXPECT_EQ(gc->tally.score, 5 + 4 + 3 + 2);
  EXPECT_FLOAT_EQ(gc->GetAccuracy(), 62.5f);
  // Four hits without a miss give "FC" even with a BAD among them; "SFC" appears where all notes
  // are PERFECT.
  EXPECT_EQ(gc->GetRatingFC(), "FC");
  ASSERT_EQ(feedback.texts.size(), 4u);
  EXPECT_EQ(std::get<1>(feedback.texts[3]), "4");
  // The timing text: milliseconds late (positive) or early (negative).
  const std::string late = std::get<2>(feedback.texts[1]);
  ASSERT_GE(late.size(), 3u);
  EXPECT_EQ(late.substr(late.size() - 2), "ms");
  EXPECT_NEAR(std::stof(late), 100.0f, 6.0f);
  EXPECT_NEAR(std::stof(std::get<2>(feedback.texts[2])), -130.0f, 6.0f);
  // The sorting order starts at 120 on a new controller and rises by one per hit text, so the
  // fourth text gets 124 and is drawn above the earlier ones.
  EXPECT_EQ(std::get<3>(feedback.texts[3]), 124);
  EXPECT_EQ(gc->playResult()->PerfectCount, 1);
  EXPECT_EQ(gc->playResult()->Score, 14);
  EXPECT_EQ(feedback.Count("touch"), 4);
}

// One difficulty with the health it should cost to miss a note and to press a wrong lane.
struct DamageCase {
  Difficulty difficulty;
  float expectedMiss;
  float expectedWrong;
};

class DamageByDifficultyTest : public PlayFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageByDifficultyTest, MissAndWrongPressCostTheDifficultysDamage) {
  const DamageCase c = GetParam();
  level->gameDifficultMode = c.difficulty;
  MapData* map = Create("Map")->AddComponent<MapData>();
  MapDataConfig& config = map->mapDataConfig;
  config.damageReceivedWhenMissNoteEasy = 1;
  config.damageReceivedWhenMissNoteNormal = 2;
  config.damageReceivedWhenMissNoteHard = 3;
  config.damageReceivedWhenPressWrongNoteNormal = 2;
  config.damageReceivedWhenPressWrongNoteHell = 5;
  // Easy and hard get no wrong-press amount of their own above, and their cases expect 3, the
  // value set here. Normal and hell expect their own 2 and 5.
  map->hpReduceWhenPressWrong = 3;
  gc->SetStageMap(map);
  // Note A (lane 0) is missed; a tap on the empty lane 3 while note B is on
  // screen is a wrong press; B is then hit.
  music.notes = {Note(1.0f, 0), Note(4.0f, 0)};
  StartPlay();
  EXPECT_FLOAT_EQ(health.health, 15);
  Input::timeline().Add(HitTime(4.0f, -0.5f), InputEvent::TouchDown(0, LanePoint(3)));
  Input::timeline().Add(HitTime(4.0f, -0.45f), InputEvent::TouchUp(0, LanePoint(3)));
  // Stops between the two events: note A has already been missed, while the wrong press is still
  // to come, so each cost can be checked separately.
  RunTo(HitTime(1.0f, 0.6f));
  EXPECT_EQ(gc->tally.missCount, 1);
  EXPECT_EQ(gc->tally.wrongPressCount, 0);
  EXPECT_FLOAT_EQ(health.health, 15 - c.expectedMiss);
  Tap(HitTime(4.0f), 0, 1);
  RunTo(HitTime(4.0f, 0.1f));
  // A wrong press counts as a miss as well, so the total is note A plus the press, while
  // wrongPressCount holds the press alone.
  EXPECT_EQ(gc->tally.missCount, 2);
  EXPECT_EQ(gc->tally.wrongPressCount, 1);
  EXPECT_EQ(gc->tally.perfectCount, 1);
  EXPECT_EQ(gc->tally.combo, 1);
  EXPECT_EQ(gc->playResult()->MissCount, 2);
  // For normal this is 15 - 2 - 2 + 1 = 12, and for hell 15 - 1 - 5 + 1 = 10. The last 1 is the
  // health gained by hitting note B.
  EXPECT_FLOAT_EQ(health.health, 15 - c.expectedMiss - c.expectedWrong + 1);
  // Only the wrong press plays the miss animation; note A leaving the screen unplayed does not.
  EXPECT_EQ(feedback.Count("miss"), 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DamageByDifficultyTest,
                         ::testing::Values(DamageCase{Difficulty::easy, 1, 3}, DamageCase{Difficulty::normal, 2, 2},
                                           DamageCase{Difficulty::hard, 3, 3},
                                           // hell: -1 falls back to the configured amount
                                           DamageCase{Difficulty::hell, 1, 5}));

TEST_F(HeadlessPlayTest, WrongPressWithNoNoteOnScreenOnlyAnimates) {
  music.notes = {Note(6.0f, 0)};
  StartPlay();
  // The only note is at 6 s and is created about 2 s ahead of its time, so the screen is still
  // empty at this tap.
  Tap(startTime + 0.5, 2);
  RunTo(startTime + 0.6);
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(gc->tally.wrongPressCount, 0);
  EXPECT_FLOAT_EQ(health.health, 15);
  EXPECT_EQ(feedback.Count("miss"), 1);
}

TEST_F(HeadlessPlayTest, AutoPlayHitsEveryNotePerfectAndTheRecordMatches) {
  for (int i = 0; i < 10; ++i) music.notes.push_back(Note(1.0f + 0.5f * static_cast<float>(i), i));
  gc->SetSongRecord(SongWithMaxPP(100));
  gc->songID = "song-a";
  StartPlay();
  gc->AutoPlay();
  // The request for a scene marks the end of the play, so results, records and posts are read only
  // after it.
  ASSERT_TRUE(RunUntil([&] { return !outcome.scenes.empty(); }, 100000));
  EXPECT_EQ(gc->tally.perfectCount, 10);
  EXPECT_EQ(gc->tally.missCount, 0);
  // PERFECT at combo k is worth k + 2 + normal 1 + 1.
  EXPECT_EQ(gc->tally.score, 55 + 4 * 10);
  EXPECT_EQ(gc->tally.PassedPlayerNotes(), 10);
  EXPECT_EQ(gc->GetRatingFC(), "SFC");
  EXPECT_EQ(gc->GetTopPercent(), 1);
  EXPECT_EQ(gc->gameState, GameState::PRE_GAME_OVER);
  ASSERT_EQ(outcome.scores.size(), 1u);
  EXPECT_EQ(std::get<0>(outcome.scores[0]), 95);
  // An automatic play keeps its score and rating but is not ranked, so it earns no performance
  // points and posts nothing.
  EXPECT_FALSE(std::get<2>(outcome.scores[0]));  // not ranked
  DataTransaction* dt = DataTransaction::Instance();
  EXPECT_EQ(dt->gameResult, GameResult::WIN);
  EXPECT_EQ(dt->perfectCount, 10);
  EXPECT_FLOAT_EQ(dt->gameAccuracy, 100);
  EXPECT_EQ(dt->ratingFC, "SFC");
  EXPECT_EQ(dt->ratingLevel, RatingLevel::PerfectGold);
  EXPECT_EQ(dt->coinBonus, 5);
  EXPECT_EQ(dt->playerPP, 0);
  EXPECT_TRUE(leaderboard->posts.empty());
  EXPECT_TRUE(gc->playResult()->IsWin);
  EXPECT_EQ(gc->playResult()->TopPercent, 1);
  // The rating is stored per song and difficulty; the key joins songID and the difficulty name, so
  // songID has to be set before the play ends.
  EXPECT_EQ(Settings::GetInt("Rating_FreePlay_song-a_normal", 0), static_cast<int>(RatingLevel::PerfectGold));
}

TEST_F(HeadlessPlayTest, RankedWinPostsPerformancePoints) {
  for (int i = 0; i < 4; ++i) music.notes.push_back(Note(1.0f + static_cast<float>(i), i));
  gc->SetSongRecord(SongWithMaxPP(100));
  gc->songID = "song-b";
  StartPlay();
  for (int i = 0; i < 4; ++i) Tap(HitTime(1.0f + static_cast<float>(i)), i);
  ASSERT_TRUE(RunUntil([&] { return !outcome.scenes.empty(); }, 100000));
  EXPECT_EQ(gc->tally.perfectCount, 4);
  ASSERT_EQ(outcome.scores.size(), 1u);
  // The notes are hit by real taps here, and that alone makes this full PERFECT play ranked where
  // the automatic one is not.
  EXPECT_TRUE(std::get<2>(outcome.scores[0]));
  ASSERT_EQ(leaderboard->posts.size(), 1u);
  EXPECT_EQ(leaderboard->posts[0].songId, "song-b");
  // normal ratio 1.5 -> base 150; PP = ceil(maxCombo 4 x 100 x 150 / 4 notes / 100)
  EXPECT_EQ(leaderboard->posts[0].basePP, 150);
  EXPECT_EQ(leaderboard->posts[0].pp, 150);
  EXPECT_EQ(DataTransaction::Instance()->playerPP, 150);
}

TEST_F(HeadlessPlayTest, BotPlayPlaysItselfScoresNothingAndIsUnranked) {
  level->isBotPlay = true;
  for (int i = 0; i < 4; ++i) music.notes.push_back(Note(1.0f + static_cast<float>(i), i));
  gc->SetSongRecord(SongWithMaxPP(100));
  StartPlay();
  // Lane 1 is empty at this moment while the first note, in lane 0, is already on screen. If the
  // tap were read it would be a wrong press, and missCount below would not stay 0.
  Tap(HitTime(1.0f, -0.3f), 1);  // touches are not read in bot play
  ASSERT_TRUE(RunUntil([&] { return !outcome.scenes.empty(); }, 100000));
  EXPECT_EQ(gc->tally.perfectCount, 4);
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(gc->tally.score, 0);
  EXPECT_FALSE(std::get<2>(outcome.scores.at(0)));
  EXPECT_TRUE(leaderboard->posts.empty());
  DataTransaction* dt = DataTransaction::Instance();
  EXPECT_EQ(dt->ratingLevel, RatingLevel::None);
  EXPECT_EQ(dt->coinBonus, 0);
}

TEST_F(HeadlessPlayTest, DebugSkipMarksThePlayUnranked) {
  for (int i = 0; i < 4; ++i) music.notes.push_back(Note(1.0f + static_cast<float>(i), i));
  gc->SetSongRecord(SongWithMaxPP(100));
  StartPlay();
  // Notes and taps are the same as in the ranked win, so this mark is the only reason that nothing
  // is posted.
  gc->MarkDebugSkip();
  for (int i = 0; i < 4; ++i) Tap(HitTime(1.0f + static_cast<float>(i)), i);
  ASSERT_TRUE(RunUntil([&] { return !outcome.scenes.empty(); }, 100000));
  EXPECT_FALSE(std::get<2>(outcome.scores.at(0)));
  EXPECT_TRUE(leaderboard->posts.empty());
}

TEST_F(HeadlessPlayTest, LongNoteHeldToItsTailScoresItsLength) {
  // 1 s at 6.25 units/s: a 6.25-unit tail, credited ceil(6.25 / 1.6) = 4 units.
  music.notes = {Note(1.0f, 2, true, 1.0f)};
  StartPlay();
  Input::timeline().Add(HitTime(1.0f), InputEvent::TouchDown(0, LanePoint(2)));
  // The finger lifts at 1.3 s but the run stops at 1.2 s, so the hold must have ended at the tail
  // by itself, with the finger still down.
  Input::timeline().Add(HitTime(1.0f, 1.3f), InputEvent::TouchUp(0, LanePoint(2)));
  RunTo(HitTime(1.0f, 1.2f));
  EXPECT_EQ(gc->tally.perfectCount, 1);
  // held to the tail: 4 units + PERFECT bonus read at the release (combo 1: 3) + normal 1
  EXPECT_EQ(gc->tally.score, 4 + 3 + 1);
  EXPECT_EQ(feedback.Count("long"), 1);
  EXPECT_EQ(feedback.Count("endlong"), 1);
  // Health: +1 for the hit, + (calculateLength(6.25) = 2) - 1 for the hold.
  EXPECT_FLOAT_EQ(health.health, 15 + 1 + 1);
}

TEST_F(HeadlessPlayTest, LiftingEarlyEndsTheLongNoteWithWhatWasHeld) {
  music.notes = {Note(1.0f, 2, true, 1.0f)};
  StartPlay();
  Input::timeline().Add(HitTime(1.0f), InputEvent::TouchDown(0, LanePoint(2)));
  Input::timeline().Add(HitTime(1.0f, 0.2f), InputEvent::TouchUp(0, LanePoint(2)));
  RunTo(HitTime(1.0f, 0.3f));
  // Letting go early does not turn the hit into a miss: the PERFECT from the press stays, and only
  // the length credit shrinks from 4 units to 1.
  ASSERT_EQ(gc->tally.perfectCount, 1);
  // about 0.2 s held = 1.25 units -> ceil(1.25/1.6) = 1 unit
  EXPECT_EQ(gc->tally.score, 1 + 3 + 1);
}

TEST_F(HeadlessPlayTest, ResetRestoresEveryCounter) {
  music.notes = {Note(1.0f, 0), Note(2.0f, 1), Note(3.0f, 2)};
  StartPlay();
  Tap(HitTime(1.0f), 0);
  RunTo(HitTime(2.0f, 0.7f));  // second note missed, third on screen
  // These checks make sure there is something to reset: a score, a miss and a live box. Without
  // them the zeros below would prove nothing.
  ASSERT_GT(gc->tally.score, 0);
  ASSERT_EQ(gc->tally.missCount, 1);
  ASSERT_FALSE(LiveBoxes().empty());
  // Read before the reset because this counter lives in the settings and goes up by one with each
  // reset, unlike the tallies, which return to zero.
  const int plays = Settings::GetInt("number_time_play_song", 0);
  gc->ResetPlayState();
  EXPECT_EQ(gc->tally.score, 0);
  EXPECT_EQ(gc->tally.combo, 0);
  EXPECT_EQ(
      gc->tally.perfectCount + gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount + gc->tally.missCount, 0);
  EXPECT_EQ(gc->tally.PassedPlayerNotes(), 0);
  EXPECT_EQ(gc->tally.PassedNotes(), 0);
  EXPECT_EQ(gc->Boxes().generatedNoteCount, 0);
  EXPECT_FLOAT_EQ(gc->songClock.scroll.time, 0);
  EXPECT_FLOAT_EQ(gc->songClock.leadIn.elapsed, 0);
  EXPECT_FLOAT_EQ(gc->GetAccuracy(), 100);
  // The value -10 lies far before the time of any note here, so the first note after a reset is
  // not taken for one that closely follows another.
  EXPECT_FLOAT_EQ(gc->spawnLanes.lastMyNoteStartTime, -10);
  for (float t : gc->spawnLanes.lastNoteStartTimes) EXPECT_FLOAT_EQ(t, -10);
  for (auto& b : gc->spawnLanes.lastNoteBoxes) EXPECT_FALSE(b.IsSet());
  EXPECT_TRUE(LiveBoxes().empty());
  // The reset empties the pool completely; boxes are not just returned to its free list for reuse.
  EXPECT_TRUE(gc->Boxes().boxSquarePool.freeItems.empty());
  EXPECT_FLOAT_EQ(gc->Wiring().boxsContainer->position().y, 0);
  EXPECT_FLOAT_EQ(gc->safePositionY, 1000);
  EXPECT_EQ(Settings::GetInt("number_time_play_song", 0), plays + 1);
}

}  // namespace
}  // namespace game
