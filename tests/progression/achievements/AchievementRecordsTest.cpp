// Achievement records and their collection as the game reads them from
// JSON: which activities each kind takes, how every filter is asked, what
// is stored, and what the collection lists and returns, across restarts
// of a real settings file.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/settings/StoredSettings.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "progression/achievements/GeneralAchievement.h"
#include "progression/achievements/HiddenAchievement.h"
#include "tests/progression/achievements/AchievementFixture.h"

namespace game {
namespace achievement_records {

// Reads the persisted counter by the achievement's id, not the filter's: the tests ask for "two"
// and "many", while the counting filters in those texts are called "count" and "plays".
int Counter(const std::string& id) {
  return ApplicationStorageRegistry::Instance().AchievementProgress().GetCounter(id);
}

// Runs each achievement kind against each activity and checks three things that must agree: the
// answer of IsMatched, the record's own Collected, and the flag written to the settings. With no
// filters in the way, the kind alone decides the outcome.
TEST_F(AchievementTest, EachKindTakesItsActivitiesAndStoresItselfCollected) {
  struct Row {
    const char* type;
    // A factory rather than a ready activity, so each row builds its own inside the loop. The rows
    // that use the tutorial play capture it by reference, so it has to be declared before the
    // table and outlive it.
    std::function<std::shared_ptr<GameActivity>()> activity;
    bool taken;
  };
  const Play tutorial{.songId = Song::TutorialId};
  const std::vector<Row> rows = {
      {"GeneralAchievement", [] { return Finished(); }, true},
      {"GeneralAchievement", [&] { return Finished(tutorial); }, false},
      {"GeneralAchievement", [] { return Lost(); }, false},
      {"GeneralAchievement", [] { return Fired("cheer"); }, true},
      {"HiddenAchievement", [] { return Finished(); }, true},
      {"HiddenAchievement", [&] { return Finished(tutorial); }, false},
      {"HiddenAchievement", [] { return Lost(); }, false},
      {"HiddenAchievement", [] { return Fired("cheer"); }, false},
      {"LostGameAchievement", [] { return Lost(); }, true},
      {"LostGameAchievement", [&] { return Lost(tutorial); }, true},
      {"LostGameAchievement", [] { return Finished(); }, false},
      {"LostGameAchievement", [] { return Fired("cheer"); }, false},
  };
  int n = 0;
  for (const Row& row : rows) {
    // A fresh id per row, since the collected flag is stored under the id: with a shared one, a
    // flag set by an earlier row would make a later refusal look collected. The failure messages
    // print n after this increment, so the row with id "a0" is reported as row 1.
    const std::string id = "a" + std::to_string(n++);
    // No filters: the first activity the kind takes collects it.
    auto collection = Collection(R"({"achievements": [{"id": ")" + id + R"(", "type": ")" + row.type + R"("}]})");
    ASSERT_EQ(collection->allAchievements.size(), 1u);
    auto a = collection->allAchievements[0];
    auto activity = row.activity();
    // This call is also what collects the record, so it must come before the two checks below,
    // which look at its side effects.
    EXPECT_EQ(a->IsMatched(activity.get()), row.taken) << row.type << " row " << n;
    EXPECT_EQ(a->Collected(), row.taken) << row.type << " row " << n;
    // The stored key is the fixed prefix followed by the id. The default of 0 makes a flag that
    // was never written read the same as an uncollected one.
    EXPECT_EQ(engine::Settings::GetInt("AchievementStorage_Collected_" + id, 0), row.taken ? 1 : 0);
  }
}

// An achievement needs all its filters, but judging must not stop at the first one that refuses,
// or a counting filter placed after it would miss plays.
TEST_F(AchievementTest, EveryFilterIsAskedSoACountingOneCountsWhenAnotherFails) {
  // The order in "two" matters: "never" stands before "count", so an evaluation that stopped early
  // would leave the counter at 0. The filter "any" accepts any miss count below the largest int
  // and serves as the target that lets "count" advance on each play.
  auto collection = Collection(R"({
    "filters": [{"id": "never", "type": "ScoreFilter", "score": 1000000, "compareModes": 2},
                {"id": "any", "type": "MissFilter", "totalMiss": 2147483647, "compareModes": 1},
                {"id": "count", "type": "NoneVolatineCountableFilter", "count": 1, "compareModes": 2,
                 "targets": ["any"]}],
    "achievements": [{"id": "two", "filters": ["never", "count"]}]})");
  auto a = collection->allAchievements.at(0);
  EXPECT_FALSE(a->IsMatched(Finished().get()));
  EXPECT_FALSE(a->IsMatched(Finished().get()));
  // Two accepted plays give 2, although both calls returned false because of "never".
  EXPECT_EQ(Counter("two"), 2);
  EXPECT_FALSE(a->Collected());
  // A refused play reaches no filter.
  EXPECT_FALSE(a->IsMatched(Finished({.songId = Song::TutorialId}).get()));
  EXPECT_FALSE(a->IsMatched(Lost().get()));
  // Still 2: the tutorial play and the lost game were turned away by the achievement's kind before
  // its filters were asked.
  EXPECT_EQ(Counter("two"), 2);
}

// Covers what a record shows the player: the summed progress, keywords filled from its filters,
// the language choice, and the picture taken from a song filter.
TEST_F(AchievementTest, ProgressSumsTheFiltersAndTextsFillKeywordsInTheChosenLanguage) {
  auto collection = Collection(R"({
    "filters": [{"id": "third-week", "type": "WeekFilter", "week": 3},
                {"id": "five", "type": "VolatineCountableFilter", "count": 5, "compareModes": 0,
                 "targets": ["third-week"]},
                {"id": "first", "type": "SongFilter", "targetSpecificSong": true, "songId": "s1"}],
    "achievements": [
      {"id": "weekly", "title": "Week ~week~ by ~singer~", "content": "Play ~week~ five times",
       "contents": ["Joue ~week~", "Spiel ~week~"], "filters": ["five", "third-week"]},
      {"id": "song", "title": "Plain", "usedSongOrWeekSprite": true, "filters": ["first"]},
      {"id": "song-no-picture", "filters": ["first"]}]})");
  auto weekly = collection->allAchievements.at(0);
  // The songs differ but each play carries week 3, which is what "third-week" looks at, so the
  // counter in "five" goes to 3. The week 1 play that follows must leave it there.
  for (const char* song : {"s2", "s3", "s4"}) weekly->IsMatched(Finished({.week = 3, .songId = song}).get());
  weekly->IsMatched(Finished({.week = 1, .songId = "s1"}).get());
  // Three of the four plays counted, against the goal of 5. "third-week" is also listed directly
  // on the achievement and adds nothing to either number, or the sum would not be 3 of 5.
  EXPECT_EQ(weekly->Progress(), (AchievementProgress{3, 5}));
  EXPECT_EQ(weekly->Title(), "Week 3 by rival");
  GameConfig::SETTING_LANGUAGE_ENABLE = 1;
  StoredSettings::SetCurrentLanguage(1);
  // The language is a zero-based index into "contents": 1 picks the second entry, and ~week~ is
  // filled in after that choice, giving "Spiel 3".
  EXPECT_EQ(weekly->Content(), "Spiel 3");
  StoredSettings::SetCurrentLanguage(2);  // past the list: the base text
  EXPECT_EQ(weekly->Content(), "Play 3 five times");

  // The picture comes from the song filter: "first" targets s1, so the icon is that song's. It
  // takes the usedSongOrWeekSprite flag as well, as the next record shows with the same filter and
  // no flag.
  auto song = collection->allAchievements.at(1);
  ASSERT_TRUE(song->UseAvatarAchievementFilter());
  EXPECT_EQ(song->SecondaryIcon()->name, "s1-icon");
  auto plain = collection->allAchievements.at(2);
  EXPECT_FALSE(plain->UseAvatarAchievementFilter());
  try {
    // Expected to throw, so the failure below it is reached only when the call returns. Callers
    // have to ask UseAvatarAchievementFilter first.
    plain->SecondaryIcon();
    ADD_FAILURE() << "no avatar filter, no picture";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Achievement song-no-picture doesn't have any avatar achievement filter");
  }
}

// The collection over a settings file that the game closes and opens again.
constexpr const char* kCollection = R"({
  "filters": [{"id": "any-miss", "type": "MissFilter", "totalMiss": 2147483647, "compareModes": 1},
              {"id": "week-2", "type": "WeekFilter", "week": 2},
              {"id": "week-3", "type": "WeekFilter", "week": 3},
              {"id": "story-2", "type": "StoryModeWeekFilter", "weekFilter": "week-2", "missFilter": "any-miss"},
              {"id": "story-3", "type": "StoryModeWeekFilter", "weekFilter": "week-3", "missFilter": "any-miss"},
              {"id": "first", "type": "SongFilter", "targetSpecificSong": true, "songId": "s1"},
              {"id": "plays", "type": "NoneVolatineCountableFilter", "count": 9, "compareModes": 2,
               "targets": ["any-miss"]}],
  "achievements": [
    {"id": "empty-week", "filters": ["story-2"]},
    {"id": "week-three", "filters": ["story-3"]},
    {"id": "first-song", "filters": ["first"]},
    {"id": "secret", "type": "HiddenAchievement", "filters": ["first"]},
    {"id": "many", "filters": ["plays"]},
    {"id": "lost-one", "type": "LostGameAchievement"}]})";

// Follows one collection through listing, collecting and a restart. The steps build on each other:
// the plays sent here decide both the count of uncollected records and what is found after Reopen.
TEST_F(AchievementTest, TheCollectionListsModeRecordsFirstAndReturnsEachNewOneOnceAcrossRestarts) {
  // Comes before anything is collected, so that the flags and the counter land in the file that
  // Reopen closes and opens again.
  UseFile();
  auto collection = Collection(kCollection);
  // No song of week 0: the mode records' week (no unlock week configured) is empty too.
  EXPECT_EQ(Ids(collection->AllAchievements()),
            (std::vector<std::string>{"week-three", "first-song", "secret", "many", "lost-one"}));
  // Replaces the song list with one that has a song in week 0, which brings the five mode records
  // to the front. Week 2 still has no song, so "empty-week" stays off the list, while s2 keeps
  // "week-three" on it.
  SetSongs({{"t0", "Warm Up", "pal", 0, "w0"},
            {"s1", "Echo Bloom", "hero", 1, "w1"},
            {"s2", "Night Drive", "rival", 3, "w3"}});
  EXPECT_EQ(Ids(collection->AllAchievements()),
            (std::vector<std::string>{"TwoDrummelModeAchievement", "ShottingModeAchievement",
                                      "BouncewayModeAchievement", "ChallengeAchievement", "NodeUpModeAchievement",
                                      "week-three", "first-song", "secret", "many", "lost-one"}));
  // Every read makes the mode records anew; they share their stored flag.
  EXPECT_NE(GeneralAchievement::ShottingModeAchievement(), GeneralAchievement::ShottingModeAchievement());

  EXPECT_EQ(Ids(collection->IsMatched(Finished({.songId = Song::TutorialId}).get())), (std::vector<std::string>{}));
  // Both records share the filter "first" and come back in the order of the text. The same play
  // also raises the counter of "many" to 1, though that record is not returned yet.
  EXPECT_EQ(Ids(collection->IsMatched(Finished({.songId = "s1"}).get())),
            (std::vector<std::string>{"first-song", "secret"}));
  // The same play again returns nothing because both records are already collected, but it still
  // counts for "many", which now stands at 2.
  EXPECT_EQ(Ids(collection->IsMatched(Finished({.songId = "s1"}).get())), (std::vector<std::string>{}));
  EXPECT_EQ(Ids(collection->IsMatched(Lost().get())), (std::vector<std::string>{"lost-one"}));
  // Ten records are listed and three are collected (first-song, secret and lost-one), which leaves
  // the five mode records, week-three and many.
  EXPECT_EQ(Ids(collection->UncollectedAchievements()).size(), 7u);

  Reopen();  // a restart: the flags and the counter came through
  // Reads new objects from the same text, so whatever they report as collected or counted can come
  // from the settings file alone.
  auto again = Collection(kCollection);
  // Kept in a local because the iterator found next points into this list.
  auto all = again->AllAchievements();
  auto secret = std::find_if(all.begin(), all.end(), [](auto& a) { return a->Id() == "secret"; });
  ASSERT_NE(secret, all.end());
  EXPECT_TRUE((*secret)->Show()) << "a collected hidden achievement is listed";
  EXPECT_EQ(Counter("many"), 2) << "the tutorial play counted nowhere";
  EXPECT_EQ(
      Ids(again->UncollectedAchievements()),
      (std::vector<std::string>{"TwoDrummelModeAchievement", "ShottingModeAchievement", "BouncewayModeAchievement",
                                "ChallengeAchievement", "NodeUpModeAchievement", "week-three", "many"}));
}

// Walks a story week under two miss rules. The list of songs done is stored per week, not per
// filter: the strict rule further down starts from the list the unlimited rule left behind.
TEST_F(AchievementTest, AWeekClearsOnceEachOfItsSongsIsOnItsListAndAStrictMissRuleTakesSongsOff) {
  UseFile();
  const std::string json = R"({
    "filters": [{"id": "any-miss", "type": "MissFilter", "totalMiss": 2147483647, "compareModes": 1},
                {"id": "under-3", "type": "MissFilter", "totalMiss": 3, "compareModes": 1},
                {"id": "week-3", "type": "WeekFilter", "week": 3},
                {"id": "clear", "type": "StoryModeWeekFilter", "weekFilter": "week-3", "missFilter": "any-miss"},
                {"id": "strict", "type": "StoryModeWeekFilter", "weekFilter": "week-3", "missFilter": "under-3"}],
    "achievements": [{"id": "cleared", "filters": ["clear"]}, {"id": "strictly", "filters": ["strict"]}]})";
  // Week 3 holds A, B, C (s2, s3, s4), C its last song.
  auto story = [](const char* song, int misses, bool last) {
    return Finished({.miss = misses, .mode = GameMode::StoryMode, .week = 3, .songId = song, .clearWeek = last});
  };
  auto plain = Collection(json);
  // Both rules work on the same stored list, so the strict one is removed here: it would take off
  // the very songs that these 9-miss plays put on.
  plain->allAchievements.pop_back();  // the unlimited rule alone first
  EXPECT_TRUE(plain->IsMatched(story("s2", 9, false).get()).empty());
  EXPECT_TRUE(plain->IsMatched(story("s3", 9, false).get()).empty());
  // Restarts with two of the three songs on the list, so the clear below depends on the
  // half-filled list having been stored.
  Reopen();
  plain = Collection(json);
  plain->allAchievements.pop_back();
  EXPECT_EQ(Ids(plain->IsMatched(story("s4", 9, true).get())), (std::vector<std::string>{"cleared"}));
  // Song ids joined by commas, in the order they were played.
  EXPECT_EQ(engine::Settings::GetString("NoMissedSongsInWeekKey_3"), "s2,s3,s4");

  // Now the strict rule over the full list: B played with 5 misses leaves it.
  auto strict = Collection(json);
  // Drops "cleared" and keeps "strictly", the reverse of the pop_back above.
  strict->allAchievements.erase(strict->allAchievements.begin());
  // 5 misses is not under 3, so s3 is taken off and the list holds s2 and s4.
  EXPECT_TRUE(strict->IsMatched(story("s3", 5, false).get()).empty());
  EXPECT_TRUE(strict->IsMatched(story("s4", 0, true).get()).empty()) << "A and C against three songs";
  // With 0 misses s3 is back and the list is full again, yet the week is awarded only by a play
  // that ends it.
  EXPECT_TRUE(strict->IsMatched(story("s3", 0, false).get()).empty()) << "B is not the last song";
  Reopen();
  strict = Collection(json);
  strict->allAchievements.erase(strict->allAchievements.begin());
  // Meets all three conditions at once: 2 misses is under 3, the three songs are on the list, and
  // the play ends the week.
  EXPECT_EQ(Ids(strict->IsMatched(story("s4", 2, true).get())), (std::vector<std::string>{"strictly"}));
}

// A filter whose judging fails, as a damaged asset's would.
class FailingFilter : public BaseAchievementFilter {
 public:
  AchievementProgress Progress() const override { return {}; }
  // Throws instead of answering, so the collection has to catch it for each achievement and carry
  // on with the next.
  bool IsMatched(const IAchievementEvent*) override { throw std::runtime_error("damaged"); }
  std::string Description() const override { return ""; }
};

TEST_F(AchievementTest, AnAchievementWhoseFilterFailsCountsAsNotCompletedAndTheOthersStillCome) {
  // The broken record stands in the middle, so the test sees both that the one before it is still
  // returned and that the one after it is still asked.
  auto collection = Collection(R"({"achievements": [{"id": "first"}, {"id": "broken"}, {"id": "last"}]})");
  // None of the three has a filter in the text, so this one is all that keeps "broken" from being
  // collected by the play.
  collection->allAchievements[1]->filters.push_back(std::make_shared<FailingFilter>());
  EXPECT_EQ(Ids(collection->IsMatched(Finished().get())), (std::vector<std::string>{"first", "last"}));
  EXPECT_FALSE(collection->allAchievements[1]->Collected());
  EXPECT_EQ(Ids(collection->UncollectedAchievements()), (std::vector<std::string>{"broken"}));
}

// Weeks count in catalogue order: a filter naming a week the song list lacks
// can never be met, and says so when it is read.
TEST_F(AchievementTest, AWeekFilterNamingAWeekTheCatalogueLacksIsALoadWarning) {
  // The capture must exist before the text is read, since the warnings are logged during reading.
  // They are not load errors: Collection would fail the test if there were any.
  engine::LogCapture log;
  Collection(R"({"filters": [{"id": "on-3", "type": "WeekFilter", "week": 3},
                             {"id": "on-2", "type": "WeekFilter", "week": 2},
                             {"id": "by-id", "type": "WeekFilter", "useWeekId": true, "weekId": "w4"},
                             {"id": "by-bad-id", "type": "WeekFilter", "useWeekId": true, "weekId": "w9"}],
                 "achievements": [{"id": "a", "filters": ["on-3", "on-2", "by-id", "by-bad-id"]}]})");
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "filter \"on-2\" names week 2, which the catalogue does not have"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "filter \"by-bad-id\" names week \"w9\", which the catalogue does not have"));
  // The absence checks search for the quoted id alone, so a warning in any wording that names
  // these filters would fail them.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "\"on-3\""));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "\"by-id\""));
}

}  // namespace achievement_records
}  // namespace game
