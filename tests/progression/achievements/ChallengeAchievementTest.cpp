// Challenge tasks as the game reads them: their own fields, the judging of
// a finished play, the goals broken early by a running play, the texts,
// the got-over marks and the stored-key clash between challenges.
#include <gtest/gtest.h>

#include "progression/achievements/ChallengeAchievement.h"
#include "progression/challenges/BaseChallenge.h"
#include "tests/progression/achievements/AchievementFixture.h"

namespace game {
namespace challenge_tasks {

// The tests pick tasks by position, "clean" at 0 and "plain" at 1, so their order must stay. The
// expected texts further down spell out the limits 3 and 50000 and the order of the filters, and
// need changing along with them. The numbers for difficulty and modes are read as enum values: 2
// is hard, 7 is FreePlayNoteUp and 0 is FreePlay.
constexpr const char* kChallenge = R"({
  "id": "trial",
  "filters": [{"id": "echo", "type": "SongFilter", "targetSpecificSong": true, "songId": "s1"},
              {"id": "few-miss", "type": "MissFilter", "totalMiss": 3, "compareModes": 1},
              {"id": "big-score", "type": "ScoreFilter", "score": 50000, "compareModes": 2}],
  "challengeAchievements": [
    {"id": "clean", "title": "Clean ~songName~", "songFilter": "echo", "difficultMode": 2,
     "gameModes": [7, 0], "filters": ["few-miss", "big-score"]},
    {"id": "plain", "songFilter": "echo"}]})";

class ChallengeTest : public AchievementTest {
 protected:
  ChallengePtr Read(const std::string& json, std::vector<std::string>* errors = nullptr) {
    return AchievementReader::ReadChallenge(json, "test", errors);
  }
  // The reader remembers the challenges it has read to find key clashes, and the playing challenge
  // is static. Both outlive a test, so they are reset here, before the base class closes down its
  // own state.
  void TearDown() override {
    AchievementReader::ForgetChallenges();
    BaseChallenge::ClearPlaying();
    AchievementTest::TearDown();
  }
};

// Unlike the records of a collection, a task answers whether a play meets it and leaves the
// storing to others.
TEST_F(ChallengeTest, ATaskReadsItsOwnFieldsAndJudgesOnlyFinishedPlaysStoringNothing) {
  auto challenge = Read(kChallenge);
  ASSERT_TRUE(challenge);
  ASSERT_EQ(challenge->ChallengeAchievements().size(), 2u);
  auto clean = challenge->ChallengeAchievements()[0];
  EXPECT_EQ(clean->DifficultMode(), Difficulty::hard);
  EXPECT_EQ(clean->GameModes(), (std::vector<GameMode>{GameMode::FreePlayNoteUp, GameMode::FreePlay}));
  EXPECT_EQ(clean->SongId(), "s1");
  // The ~songName~ keyword is filled from the song that the task's songFilter targets, here s1.
  EXPECT_EQ(clean->Title(), "Clean Echo Bloom");
  auto plain = challenge->ChallengeAchievements()[1];
  EXPECT_EQ(plain->GameModes(), (std::vector<GameMode>{GameMode::FreePlay})) << "none authored: free play";
  EXPECT_EQ(plain->DifficultMode(), Difficulty::normal);

  EXPECT_TRUE(clean->IsMatched(Finished({.score = 62000, .miss = 1}).get()));
  // The limit itself fails: 3 misses is not under 3, even with a sufficient score.
  EXPECT_FALSE(clean->IsMatched(Finished({.score = 62000, .miss = 3}).get()));
  EXPECT_FALSE(clean->IsMatched(Lost({.score = 62000}).get()));
  EXPECT_FALSE(clean->IsMatched(Fired("cheer").get()));
  // Asked after a play that did match, so a flag stored by IsMatched would show here.
  EXPECT_FALSE(clean->Collected()) << "a task stores no collected flag";
}

// A goal that is merely unmet differs from one that can no longer be met. A score still below its
// limit can rise, while misses never go down, so only the miss goal breaks the task during play.
TEST_F(ChallengeTest, AGoalOutOfReachBreaksTheTaskEarlyAndTheTextsJoinItsGoals) {
  auto clean = Read(kChallenge)->ChallengeAchievements()[0];
  struct Row {
    int score, miss;
    bool broken;
    const char* result;
  };
  // In the first row the score goal is shown red, yet the task is not broken. In the last row the
  // score is reached, but the third miss ends the chance of staying under 3.
  const std::vector<Row> rows = {
      {0, 0, false, "<color=#00FF00>Miss < 3: 0</color>\n<color=#FF0000>Score > 50000: 0</color>"},
      {62000, 2, false, "<color=#00FF00>Miss < 3: 2</color>\n<color=#00FF00>Score > 50000: 62000</color>"},
      {62000, 3, true, "<color=#FF0000>Miss < 3: 3</color>\n<color=#00FF00>Score > 50000: 62000</color>"},
  };
  for (const Row& row : rows) {
    auto record = Play{.score = row.score, .miss = row.miss}.Record();
    EXPECT_EQ(clean->IsBroken(*record), row.broken) << row.miss;
    EXPECT_EQ(clean->DescribeResult(*record), row.result);
  }
  // Without a play the text carries no current values, and the colour marks the comparison sign
  // instead of the whole goal.
  EXPECT_EQ(clean->Description(), "Miss <color=#FF0000><</color> 3\nScore <color=#FF0000>></color> 50000");
  MatchRecordEvent event(Play{.score = 62000, .miss = 5}.Record());
  EXPECT_EQ(clean->DescribeResultCondition(event),
            "- <color=#FF0000>Miss < 3: 5</color>\n- <color=#00FF00>Score > 50000: 62000</color>");
}

TEST_F(ChallengeTest, GotOverMarksArePerChallengeAndAPlayedPassClearsTheAdsMark) {
  auto clean = Read(kChallenge)->ChallengeAchievements()[0];
  EXPECT_FALSE(clean->HasGotOver("trial"));
  // The mark left by an advertisement counts as got over too, so both questions answer yes until
  // the task is passed by playing.
  clean->MarkGotOverByAds("trial");
  EXPECT_TRUE(clean->HasGotOver("trial"));
  EXPECT_TRUE(clean->HasGotOverByAds("trial"));
  EXPECT_FALSE(clean->HasGotOver("other"));
  // Must follow the advertisement mark: the point is that a played pass removes that mark while
  // the task stays got over.
  clean->MarkGotOver("trial");
  EXPECT_TRUE(clean->HasGotOver("trial"));
  EXPECT_FALSE(clean->HasGotOverByAds("trial"));
}

// A bad task costs only itself: the challenge is still returned with the tasks that could be read,
// and each one left out adds an error.
TEST_F(ChallengeTest, BadTasksAreLoadErrorsNamingThemAndTheRestIsRead) {
  std::vector<std::string> errors;
  auto challenge = Read(R"({
    "id": "a_b",
    "filters": [{"id": "echo", "type": "SongFilter", "targetSpecificSong": true, "songId": "s1"},
                {"id": "miss", "type": "MissFilter", "totalMiss": 3}],
    "challengeAchievements": [{"id": "no-song"}, {"id": "wrong-song", "songFilter": "miss"},
                              {"id": "c", "songFilter": "echo"}]})",
                        &errors);
  ASSERT_TRUE(challenge);
  ASSERT_EQ(challenge->ChallengeAchievements().size(), 1u);
  // An assertion rather than an expectation, because the lines below index into the list.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "test: task \"no-song\" is left out: it has no songFilter");
  EXPECT_EQ(errors[1], "test: task \"wrong-song\" is left out: its songFilter \"miss\" is no song filter of test");
  // "a" + "_" + "b_c" is the key of "a_b"'s task "c" too.
  errors.clear();
  // Depends on "a_b" having been read earlier in this test and still being remembered, since the
  // clash is between two separate reads.
  auto other = Read(R"({"id": "a", "filters": [{"id": "echo", "type": "SongFilter", "songId": "s1"}],
                        "challengeAchievements": [{"id": "b_c", "songFilter": "echo"}]})",
                    &errors);
  ASSERT_TRUE(other);
  // The challenge itself is returned even though its single task was left out.
  EXPECT_TRUE(other->ChallengeAchievements().empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "test: task \"b_c\" is left out: its stored progress key \"a_b_c\" is that of task \"c\" of challenge "
            "\"a_b\"");
  // Valid JSON whose root is an array, not an object, gives no challenge at all.
  EXPECT_FALSE(Read("[1]", &errors));
}

TEST_F(ChallengeTest, SelectingATaskForPlayMakesItAndItsChallengeThePlayingOnes) {
  auto challenge = Read(kChallenge);
  auto clean = challenge->ChallengeAchievements()[0];
  // Sets the challenge and the task together, and ClearPlaying below resets both.
  challenge->SelectForPlay(clean);
  EXPECT_EQ(BaseChallenge::PlayingChallenge(), challenge);
  EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement(), clean);
  BaseChallenge::ClearPlaying();
  EXPECT_EQ(BaseChallenge::PlayingChallenge(), nullptr);
  EXPECT_EQ(BaseChallenge::PlayingChallengeAchievement(), nullptr);
}

}  // namespace challenge_tasks
}  // namespace game
