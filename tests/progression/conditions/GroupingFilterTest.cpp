// The grouping filters: counting (in memory and stored), multiple,
// combined and or, with their early stops, owner ids, avatar pictures and
// keyword passes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/log/Debug.h"
#include "progression/conditions/ActionEventFilter.h"
#include "progression/conditions/CombinedFilter.h"
#include "progression/conditions/GameModeFilter.h"
#include "progression/conditions/MultipleFilter.h"
#include "progression/conditions/NoneVolatineCountableFilter.h"
#include "progression/conditions/OrFilter.h"
#include "progression/conditions/ScoreFilter.h"
#include "progression/conditions/SongFilter.h"
#include "progression/conditions/VolatineCountableFilter.h"
#include "progression/conditions/WeekFilter.h"
#include "tests/progression/conditions/ConditionFixture.h"

namespace game {
namespace grouping_filters {

// Builds a counting filter of either kind, ready to ask. The default owner "abc" means filters
// made without an explicit owner share one stored counter, while passing "" leaves the filter
// without a usable id, which is how the error cases are set up.
template <class T>
std::shared_ptr<T> Counting(int count, CompareMode mode, FilterList targets, const std::string& owner = "abc") {
  auto f = engine::CreateInstance<T>();
  f->count = count;
  f->compareModes = mode;
  f->targets = std::move(targets);
  f->SetAchievementId(owner);
  return f;
}

class GroupingFilterTest : public ConditionTest {
 protected:
  // Calls to IsMatched take the raw pointer, so this member keeps the event alive for the whole
  // test.
  std::shared_ptr<IAchievementEvent> play = Play{.score = 100}.Event();
  static int StoredCount(const std::string& id) {
    return ApplicationStorageRegistry::Instance().AchievementProgress().GetCounter(id);
  }
};

TEST_F(GroupingFilterTest, CountingMatchesOnTheCallItsComparisonHoldsAndCountsEveryPass) {
  // One answer is expected per call, in order, on a single filter.
  struct Case {
    CompareMode mode;
    int count;
    std::vector<bool> answers;
  };
  // The count goes up before it is compared. With EQUALS 3 the calls see 1, 2, 3, 4, so just the
  // third matches; MORE_THAN 3 first holds at 4, and LESS_THAN 3 holds at 1 and 2. MORE_THAN 0
  // matches on the very first call, which would fail if the comparison came before the increment.
  for (const Case& c :
       {Case{CompareMode::EQUALS, 3, {false, false, true, false}},
        Case{CompareMode::MORE_THAN, 3, {false, false, false, true, true}},
        Case{CompareMode::LESS_THAN, 3, {true, true, false, false}}, Case{CompareMode::MORE_THAN, 0, {true}}}) {
    auto f = Counting<VolatineCountableFilter>(c.count, c.mode, {Probe::Make(true)});
    for (size_t i = 0; i < c.answers.size(); ++i) EXPECT_EQ(f->IsMatched(play.get()), c.answers[i]) << i;
    // Progress is not capped at the target and passes go on counting after a match: the EQUALS row
    // ends at 4 of 3.
    EXPECT_EQ(f->Progress(), AchievementProgress(static_cast<int>(c.answers.size()), c.count));
  }
}

TEST_F(GroupingFilterTest, CountingCountsNothingWhenAChildFailsOrThereAreNone) {
  auto second = Probe::Make(true);
  // The target is "more than 0", so a single wrongly counted pass would already give a match.
  auto f = Counting<VolatineCountableFilter>(0, CompareMode::MORE_THAN, {Probe::Make(false), second});
  EXPECT_FALSE(f->IsMatched(play.get()));
  EXPECT_EQ(second->asked, 0) << "children after the first failure are not asked";
  EXPECT_EQ(f->CurrentCount(), 0);
  // An empty target list is not treated as a pass, so the filter neither matches nor counts.
  auto empty = Counting<NoneVolatineCountableFilter>(0, CompareMode::MORE_THAN, {});
  EXPECT_FALSE(empty->IsMatched(play.get()));
  // The key is a fixed prefix plus the owner id. Its absence shows that not even a zero was
  // written.
  EXPECT_FALSE(engine::Settings::HasKey("AchievementCounterKey_abc"));
}

TEST_F(GroupingFilterTest, CountingWithoutAnOwnerIdRaisesAndStoresNothing) {
  // The empty list is included because the missing id must raise even when there is no child that
  // could pass.
  for (const FilterList& targets : {FilterList{}, FilterList{Probe::Make(true)}}) {
    auto f = Counting<NoneVolatineCountableFilter>(1, CompareMode::EQUALS, targets, "");
    try {
      f->IsMatched(play.get());
      // This records a failure without throwing, so the handler below cannot swallow it. An
      // exception of another type is not caught here and fails the test.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Achievement id is not assigned!");
    }
  }
  EXPECT_FALSE(engine::Settings::HasKey("AchievementCounterKey_"));
}

TEST_F(GroupingFilterTest, StoredCountsAreSharedUnderOneIdAndOutliveTheFilter) {
  auto a = Counting<NoneVolatineCountableFilter>(5, CompareMode::EQUALS, {Probe::Make(true)});
  // A separate object with the same owner, so its one pass adds to the count left by the first
  // filter.
  auto b = Counting<NoneVolatineCountableFilter>(5, CompareMode::EQUALS, {Probe::Make(true)});
  a->IsMatched(play.get());
  b->IsMatched(play.get());
  EXPECT_EQ(engine::Settings::GetInt("AchievementCounterKey_abc"), 2);
  // The second filter passed only once yet reports 2, because progress is read from the shared
  // counter.
  EXPECT_EQ(b->Progress(), AchievementProgress(2, 5));
  // A new filter starts from the stored 2, so its first pass makes 3 and meets the target at once.
  auto later = Counting<NoneVolatineCountableFilter>(3, CompareMode::EQUALS, {Probe::Make(true)});
  EXPECT_TRUE(later->IsMatched(play.get())) << "the third pass under abc";
  EXPECT_EQ(Counting<NoneVolatineCountableFilter>(5, CompareMode::EQUALS, {}, "other")->Progress(),
            AchievementProgress(0, 5));
}

TEST_F(GroupingFilterTest, StoredCountsSurviveARestartOfTheSettingsFile) {
  const std::string file = dataDir() + "/settings.db";
  ASSERT_TRUE(engine::Settings::Open(file));
  auto f = Counting<NoneVolatineCountableFilter>(3, CompareMode::EQUALS, {Probe::Make(true)});
  f->IsMatched(play.get());
  f->IsMatched(play.get());
  // Saving explicitly before closing means the test does not depend on whether closing writes
  // anything.
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Close();
  ASSERT_TRUE(engine::Settings::Open(file));
  // A fresh filter is used so that the 2 cannot come from a count held in the first object.
  auto again = Counting<NoneVolatineCountableFilter>(3, CompareMode::EQUALS, {Probe::Make(true)});
  EXPECT_EQ(again->Progress(), AchievementProgress(2, 3));
  EXPECT_TRUE(again->IsMatched(play.get()));
  engine::Settings::Close();
}

TEST_F(GroupingFilterTest, MultipleJoinsWithEarlyStopsAndNeedsNoOwnerId) {
  struct Case {
    FilterConditionMode mode;
    std::vector<bool> answers;
    bool matched;
    // How often each child was asked, by position; a 0 marks a child skipped by the early stop.
    std::vector<int> asked;
  };
  // AND stops at the first false and OR at the first true, so the third child is not asked in
  // either three-child row. An empty list fails in both modes, AND included. A mode value outside
  // the two named ones gives false without asking any child.
  for (const Case& c :
       {Case{FilterConditionMode::AND, {true, false, true}, false, {1, 1, 0}},
        Case{FilterConditionMode::AND, {true, true}, true, {1, 1}},
        Case{FilterConditionMode::OR, {false, true, true}, true, {1, 1, 0}},
        Case{FilterConditionMode::OR, {false, false}, false, {1, 1}}, Case{FilterConditionMode::AND, {}, false, {}},
        Case{FilterConditionMode::OR, {}, false, {}}, Case{static_cast<FilterConditionMode>(2), {true}, false, {0}}}) {
    auto f = engine::CreateInstance<MultipleFilter>();
    f->ConditionMode = c.mode;
    std::vector<std::shared_ptr<Probe>> probes;
    // The same probe goes into both lists, so its call count can be read after the filter has used
    // it.
    for (bool a : c.answers) f->targets.push_back(probes.emplace_back(Probe::Make(a)));
    EXPECT_EQ(f->IsMatched(play.get()), c.matched);
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->asked, c.asked[i]) << i;
    EXPECT_EQ(f->Description(), "");
  }
}

TEST_F(GroupingFilterTest, TheMultipleBaseRefusesWithoutAnOwnerIdAndSaysSoInTheDebugLog) {
  // Overrides just progress and description, so the matching under test is the base class's own.
  class Plain : public BaseMultipleFilter {
   public:
    ::game::AchievementProgress Progress() const override { return {}; }
    std::string Description() const override { return ""; }
  };
  PlayerDataStore::ThisRun().debugMode = true;
  // The capture has to exist before the first call, or the expected message would be missed.
  engine::LogCapture log;
  auto f = engine::CreateInstance<Plain>();
  f->name = "bonus-group";
  f->targets.push_back(Probe::Make(true));
  EXPECT_FALSE(f->IsMatched(play.get()));
  f->SetAchievementId("ach");
  EXPECT_TRUE(f->IsMatched(play.get()));
  // Exactly one entry is expected: the refused call logs the filter's name, and the call made
  // after the id is set adds nothing.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"[DEBUG] achievementId is required :: bonus-group"});
}

TEST_F(GroupingFilterTest, CombinedStopsAtTheFirstFailureSoALaterCountingMemberDoesNotCount) {
  // A target of 9 is out of reach here, so this member never matches; what matters is whether its
  // count moves.
  auto after = Counting<VolatineCountableFilter>(9, CompareMode::EQUALS, {Probe::Make(true)});
  auto combined = engine::CreateInstance<CombinedFilter>();
  combined->filters = {Probe::Make(true), Probe::Make(false), after};
  EXPECT_FALSE(combined->IsMatched(play.get()));
  EXPECT_EQ(after->CurrentCount(), 0);
  auto first = Counting<VolatineCountableFilter>(9, CompareMode::EQUALS, {Probe::Make(true)});
  // The counting member now comes first. Its count rises to 1 before the comparison with 9 fails,
  // and the failure of the group does not take that back.
  combined->filters = {first, Probe::Make(false)};
  EXPECT_FALSE(combined->IsMatched(play.get()));
  EXPECT_EQ(first->CurrentCount(), 1);
  EXPECT_EQ(combined->Progress(), AchievementProgress::None());
}

TEST_F(GroupingFilterTest, OrStopsAtTheFirstMatchingAlternative) {
  // Matches on its first pass, so its count shows whether the second alternative was asked.
  auto counting = Counting<VolatineCountableFilter>(1, CompareMode::EQUALS, {Probe::Make(true)});
  auto a = engine::CreateInstance<CombinedFilter>();
  auto b = engine::CreateInstance<CombinedFilter>();
  a->filters = {Probe::Make(true)};
  b->filters = {counting};
  auto f = engine::CreateInstance<OrFilter>();
  f->orCollection = {a, b};
  EXPECT_TRUE(f->IsMatched(play.get()));
  EXPECT_EQ(counting->CurrentCount(), 0);
  // The or filter holds this same object, so changing its list changes the first alternative in
  // place. That alternative now fails, the second is asked, and its count of 1 equals the target.
  a->filters = {Probe::Make(false)};
  EXPECT_TRUE(f->IsMatched(play.get()));
  EXPECT_EQ(counting->CurrentCount(), 1);
}

TEST_F(GroupingFilterTest, AMembersErrorReachesTheCallerThroughEveryGroup) {
  // The empty owner makes this member raise when asked, two groups below the outer call.
  auto unstamped = Counting<VolatineCountableFilter>(1, CompareMode::EQUALS, {Probe::Make(true)}, "");
  auto combined = engine::CreateInstance<CombinedFilter>();
  auto later = Probe::Make(true);
  combined->filters = {unstamped, later};
  auto multiple = engine::CreateInstance<MultipleFilter>();
  multiple->targets = {combined};
  EXPECT_THROW(multiple->IsMatched(play.get()), std::runtime_error);
  // The error leaves the combined filter at once, so the member after it is not reached.
  EXPECT_EQ(later->asked, 0);
}

TEST_F(GroupingFilterTest, AGroupTakesTheAvatarPictureOfItsFirstCapableChildOnly) {
  auto song = SongFilter::Create(1);
  auto week = engine::CreateInstance<WeekFilter>();
  week->week = 4;
  auto inner = engine::CreateInstance<MultipleFilter>();
  inner->targets = {Probe::Make(true), week};

  // The probe cannot lend a picture and is skipped; the song comes before the week, so its picture
  // wins.
  auto outer = Counting<VolatineCountableFilter>(1, CompareMode::EQUALS, {Probe::Make(true), song, week});
  EXPECT_TRUE(outer->IsAvatarAchievementFilter());
  ASSERT_TRUE(outer->Icon());
  EXPECT_EQ(outer->Icon()->name, "s2-icon");

  outer->targets = {Probe::Make(true), inner, song};
  EXPECT_TRUE(outer->IsAvatarAchievementFilter()) << "capable through the nested group";
  EXPECT_EQ(outer->Icon(), nullptr) << "the first capable child is a group: no picture, the song is not asked";
  // Asked directly, the nested group does give the week's picture, so the null above comes from
  // the outer group not taking one from a child that is itself a group.
  EXPECT_EQ(inner->Icon()->name, "s5-icon");

  outer->targets = {Probe::Make(true)};
  EXPECT_FALSE(outer->IsAvatarAchievementFilter());
  EXPECT_EQ(outer->Icon(), nullptr);

  auto combined = engine::CreateInstance<CombinedFilter>();
  // The song is capable on its own, as checked below, so the refusal comes from the combined
  // filter.
  combined->filters = {song};
  EXPECT_FALSE(combined->IsAvatarAchievementFilter()) << "a combined filter lends no picture";
  EXPECT_TRUE(song->IsAvatarAchievementFilter());
  EXPECT_FALSE(Probe::Make(true)->IsAvatarAchievementFilter());
}

TEST_F(GroupingFilterTest, AGroupPassesTextThroughEachKeywordChildInOrder) {
  auto song = SongFilter::Create(0);
  auto week = engine::CreateInstance<WeekFilter>();
  week->week = 3;
  auto mode = engine::CreateInstance<GameModeFilter>();
  mode->gameMode = GameMode::StoryMode;
  auto f = engine::CreateInstance<MultipleFilter>();
  // Each child works on the text left by the one before it. Keywords are case-sensitive: both
  // "~mode~" are replaced, while "~Mode~" stays as it is.
  f->targets = {Probe::Make(true), song, week, mode};
  // The song fills its week first; the week filter then finds no "~week~" left.
  EXPECT_EQ(f->ReplaceKeywords("~songName~ by ~singer~, week ~week~, in ~mode~ and ~Mode~ ~mode~"),
            "Echo Bloom by hero, week 1, in <color=#00FF00>Story Mode</color> and ~Mode~ "
            "<color=#00FF00>Story Mode</color>");
  // With the order reversed the week filter gets there first, so "~week~" becomes 3 and not the
  // song's 1.
  f->targets = {week, song};
  EXPECT_EQ(f->ReplaceKeywords("~singer~ ~week~ ~songName~"), "rival 3 Echo Bloom");
  // A group without keyword children returns the text unchanged, with its placeholders still in
  // place.
  f->targets = {Probe::Make(true)};
  EXPECT_EQ(f->ReplaceKeywords("~singer~ ~week~"), "~singer~ ~week~");
}

}  // namespace grouping_filters
}  // namespace game
