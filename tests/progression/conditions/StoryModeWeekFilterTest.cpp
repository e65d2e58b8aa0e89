// The story-mode week condition over its stored list of songs played
// within the miss condition, and its mode-unlock presets.
#include <gtest/gtest.h>

#include "content/storage/ApplicationStorageRegistry.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "tests/progression/conditions/ConditionFixture.h"

namespace game {
namespace story_week {

// The cases feed plays to a filter and read back the stored list those plays leave. Each IsMatched
// call may change that list, so the order of the calls inside a test is part of its meaning. The
// return value is a separate matter: it turns true at the play that clears the week, and just when
// the list then covers the week's songs.
class StoryModeWeekFilterTest : public ConditionTest {
 protected:
  // Week 3 holds s2, s3 and s4 in this order (s4 last).
  static std::shared_ptr<StoryModeWeekFilter> WeekThree(int missBelow) {
    auto f = engine::CreateInstance<StoryModeWeekFilter>();
    f->weekFilter = engine::CreateInstance<WeekFilter>();
    f->weekFilter->week = 3;
    // The comparison is strict: with missBelow 3, plays of 0 to 2 misses pass and a play of 3
    // fails. Passing the largest int is how the tests ask for a filter that accepts practically
    // any play.
    f->missFilter = MissFilter::Create(missBelow, CompareMode::LESS_THAN);
    f->SetAchievementId("week3");
    return f;
  }
  static std::shared_ptr<IAchievementEvent> StoryPlay(const std::string& song, int misses = 0,
                                                      GameMode mode = GameMode::StoryMode, bool tryWeek = false) {
    // The clear flag hangs on the song id alone, so a play of s4 carries it in the other modes and
    // in trials too. That lets a test show that the flag by itself does not make a match.
    return Play{.miss = misses,
                .mode = mode,
                .week = 3,
                .weekId = "w3",
                .songId = song,
                .clearWeek = song == "s4",
                .tryWeek = tryWeek}
        .Event();
  }
  static std::vector<std::string> List() {
    // Reads the list by week number and not through a filter object, so it shows what is stored
    // whichever filter wrote it.
    return ApplicationStorageRegistry::Instance().AchievementProgress().GetNoMissSongs("", 3);
  }
  using Ids = std::vector<std::string>;
};

TEST_F(StoryModeWeekFilterTest, TheClearOfTheLastSongMatchesOnceEverySongIsOnTheList) {
  auto f = WeekThree(std::numeric_limits<int>::max());
  EXPECT_FALSE(f->IsMatched(StoryPlay("s2").get()));
  EXPECT_FALSE(f->IsMatched(StoryPlay("s3").get()));
  EXPECT_EQ(List(), (Ids{"s2", "s3"}));
  // The clearing song has to join the list before the comparison runs. Compared first, s2 and s3
  // would still lack s4 and this play could not match.
  EXPECT_TRUE(f->IsMatched(StoryPlay("s4").get()));
  EXPECT_EQ(List(), (Ids{"s2", "s3", "s4"}));
  EXPECT_EQ(engine::Settings::GetString("NoMissedSongsInWeekKey_3"), "s2,s3,s4");
}

TEST_F(StoryModeWeekFilterTest, APlayOverTheMissLimitTakesItsSongOffUntilItIsPlayedWell) {
  auto f = WeekThree(3);
  for (const char* s : {"s2", "s3", "s4"}) f->IsMatched(StoryPlay(s).get());
  // Five misses are not below 3, so s3 is taken off while s2 and s4 keep their places.
  EXPECT_FALSE(f->IsMatched(StoryPlay("s3", 5).get()));
  EXPECT_EQ(List(), (Ids{"s2", "s4"}));
  EXPECT_FALSE(f->IsMatched(StoryPlay("s4").get())) << "s3 is missing";
  // This play completes the list as s2, s4, s3, yet it is no clear, so the match has to wait for
  // the next play of s4.
  EXPECT_FALSE(f->IsMatched(StoryPlay("s3").get())) << "back on the list, but not the week's last song";
  EXPECT_TRUE(f->IsMatched(StoryPlay("s4").get()));
}

TEST_F(StoryModeWeekFilterTest, OtherModesAndTrialsChangeNothing) {
  auto f = WeekThree(3);
  f->IsMatched(StoryPlay("s2").get());
  // Each event differs from a counting play in a single respect or two: the mode, the trial flag
  // or the week. None may add s3 or s4, or disturb the s2 already stored.
  for (const std::shared_ptr<IAchievementEvent>& e : std::vector<std::shared_ptr<IAchievementEvent>>{
           StoryPlay("s3", 0, GameMode::StoryModeNoteUp), StoryPlay("s3", 0, GameMode::FreePlay),
           StoryPlay("s4", 0, GameMode::StoryMode, true), StoryPlay("s4", 9, GameMode::FreePlay),
           Play{.mode = GameMode::StoryMode, .week = 2, .songId = "s3"}.Event()}) {
    EXPECT_FALSE(f->IsMatched(e.get()));
    EXPECT_EQ(List(), (Ids{"s2"}));
  }
  EXPECT_FALSE(f->IsMatched(ActionFired("s3").get()));
}

TEST_F(StoryModeWeekFilterTest, TwoFiltersOfOneWeekShareTheListAndTheLastJudgedDecides) {
  auto strict = WeekThree(3);
  auto loose = WeekThree(std::numeric_limits<int>::max());
  strict->IsMatched(StoryPlay("s2", 5).get());
  // Five misses fail the limit of 3 but pass the loose one, so strict removes s2 and loose puts it
  // back. In the reverse order below, the removal comes last and the list ends empty.
  loose->IsMatched(StoryPlay("s2", 5).get());
  EXPECT_EQ(List(), (Ids{"s2"}));
  loose->IsMatched(StoryPlay("s2", 5).get());
  strict->IsMatched(StoryPlay("s2", 5).get());
  EXPECT_EQ(List(), Ids{});
}

TEST_F(StoryModeWeekFilterTest, TheClearComparesTheSongsTheWeekHasNow) {
  auto f = WeekThree(3);
  for (const char* s : {"s2", "s3"}) f->IsMatched(StoryPlay(s).get());
  // A song that has left the week stays on its list without standing in for one that is there.
  SetSongs({{"s2", "Night Drive", "rival", 3, "w3"}, {"s4", "Glass Tide", "pal", 3, "w3"}});
  // The list is now s2, s3, s4 against a week of s2 and s4. The leftover s3 does no harm, because
  // the question is whether each current song is listed.
  EXPECT_TRUE(f->IsMatched(StoryPlay("s4").get()));
  SetSongs({{"s2", "Night Drive", "rival", 3, "w3"},
            {"s4", "Glass Tide", "pal", 3, "w3"},
            {"s6", "New Moon", "hero", 3, "w3"}});
  // List and week both hold three ids here, so comparing sizes would match wrongly. The ids must
  // be compared: s6 is not among s2, s3 and s4.
  EXPECT_FALSE(f->IsMatched(StoryPlay("s4").get())) << "the new song s6 was not played yet";
}

TEST_F(StoryModeWeekFilterTest, ASongIdHoldingACommaStaysOffTheList) {
  SetSongs(
      {{"s2", "Night Drive", "rival", 3, "w3"}, {"s3,s4", "Comma", "pal", 3, "w3"}, {"s4", "Glass", "pal", 3, "w3"}});
  auto f = WeekThree(3);
  f->IsMatched(StoryPlay("s2").get());
  f->IsMatched(StoryPlay("s3,s4").get());
  // The list is stored as text joined by commas, so this id would read back as two songs, s3 and
  // s4, and s4 would count as played without a play.
  EXPECT_EQ(List(), (Ids{"s2"}));
  EXPECT_FALSE(f->IsMatched(StoryPlay("s4").get())) << "the comma song never reaches the list";
  f->IsMatched(StoryPlay("s3,s4", 9).get());
  // The s4 comes from its own play just above. Removing by the split parts of the comma id would
  // have taken it off.
  EXPECT_EQ(List(), (Ids{"s2", "s4"})) << "and a bad play of it removes nothing";
}

TEST_F(StoryModeWeekFilterTest, PresetsClearTheModesUnlockWeekWithAnyMisses) {
  GameConfig::CHALLENGE_UNLOCK_WEEK = 3;
  GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK = 99;
  auto challenge = StoryModeWeekFilter::UnlockChallengeModeFilter();
  // Two calls give two separate filters, so an achievement id set on one does not reach the other.
  EXPECT_NE(challenge, StoryModeWeekFilter::UnlockChallengeModeFilter());
  EXPECT_EQ(challenge->WeekFilter()->Week(), 3);
  EXPECT_EQ(challenge->Description(), "Play at 3rd week and unlock it in the Story Mode");
  // The configured week 99 is past the last one, so the preset falls back to the highest week of
  // the level.
  EXPECT_EQ(StoryModeWeekFilter::UnlockTwoDrummelFilter()->WeekFilter()->Week(), level().GetMaxWeek());
  EXPECT_EQ(StoryModeWeekFilter::UnlockNoteUpModeFilter()->Description(),
            "Play at 0 week and unlock it in the Story Mode");
  challenge->SetAchievementId("ChallengeAchievement");
  // A thousand misses still put the songs on the list, so the preset has no practical miss limit.
  for (const char* s : {"s2", "s3"}) EXPECT_FALSE(challenge->IsMatched(StoryPlay(s, 1000).get()));
  EXPECT_TRUE(challenge->IsMatched(StoryPlay("s4", 1000).get()));
  // Icon and singer both come from s2, the first song of the week.
  EXPECT_EQ(challenge->Icon()->name, "s2-icon");
  EXPECT_EQ(challenge->ReplaceKeywords("~singer~ of week ~week~"), "rival of week 3");
}

}  // namespace story_week
}  // namespace game
