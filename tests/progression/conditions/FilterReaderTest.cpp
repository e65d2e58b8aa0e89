// Filter assets read from JSON: types, fields, references by asset id, the
// owners' stamps, and each kind of bad input left out with an error naming
// the asset.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Debug.h"
#include "progression/conditions/AccuracyFilter.h"
#include "progression/conditions/CombinedFilter.h"
#include "progression/conditions/FilterReader.h"
#include "progression/conditions/FilterRegistry.h"
#include "progression/conditions/GameModeFilter.h"
#include "progression/conditions/MultipleFilter.h"
#include "progression/conditions/NoneVolatineCountableFilter.h"
#include "progression/conditions/OrFilter.h"
#include "progression/conditions/PlayAtDayOfWeekFilter.h"
#include "progression/conditions/ScoreFilter.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "progression/conditions/VolatineCountableFilter.h"
#include "tests/progression/conditions/ConditionFixture.h"

namespace game {
namespace filter_reader {

// Read wraps two JSON list texts into one document and hands it to the reader under the name
// "test.json", which is why some expected messages mention that name. HasError and AllErrors then
// look at the errors kept in the returned set.
class FilterReaderTest : public ConditionTest {
 protected:
  // Both arguments are pasted in as raw JSON, so each must be a complete list with its brackets.
  // Without a second argument no achievement owns any filter, so nothing gets an owner's stamp.
  static FilterSet Read(const std::string& filters, const std::string& achievements = "[]") {
    return FilterReader::ReadText(R"({"filters": )" + filters + R"(, "achievements": )" + achievements + "}",
                                  "test.json");
  }
  // Matches part of a message, so a case can pin down the wording it cares about and still pass
  // when the set holds further errors.
  static bool HasError(const FilterSet& set, const std::string& fragment) {
    return std::any_of(set.Errors().begin(), set.Errors().end(),
                       [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
  }
  static std::string AllErrors(const FilterSet& set) {
    std::string out;
    for (const auto& e : set.Errors()) out += e + "\n";
    return out;
  }
};

// The asset list is built from the registry itself, so a newly registered type is covered without
// touching this test, as long as it reads without required references.
TEST_F(FilterReaderTest, ReadsEveryFilterClassByItsTypeName) {
  std::string list = "[";
  for (const auto& type : FilterRegistry::All()) {
    // The text starts as "[", so a length above 1 means an entry is already there and a comma is
    // due.
    if (list.size() > 1) list += ",";
    list += R"({"id": ")" + type.name + R"(", "type": ")" + type.name + "\"";
    // This type is left out unless both references resolve. Since ids here equal type names, the
    // WeekFilter and MissFilter entries of the same list serve as its targets.
    if (type.name == "StoryModeWeekFilter") list += R"(, "weekFilter": "WeekFilter", "missFilter": "MissFilter")";
    list += "}";
  }
  FilterSet set = Read(list + "]");
  EXPECT_TRUE(set.Errors().empty()) << AllErrors(set);
  EXPECT_EQ(set.Count(), FilterRegistry::All().size());
  for (const auto& type : FilterRegistry::All()) {
    FilterPtr f = set.Find(type.name);
    ASSERT_TRUE(f) << type.name;
    EXPECT_EQ(f->TypeName(), type.name);
    EXPECT_EQ(f->name, type.name);
  }
}

TEST_F(FilterReaderTest, FieldsReadThroughTheFieldTablesAndMembersAreSharedAssets) {
  // Enum fields are given as numbers: compareModes 2 becomes MORE_THAN, dayOfWeek 6 Saturday and
  // ConditionMode 1 OR.
  FilterSet set = Read(R"([
    {"id": "fast", "type": "ScoreFilter", "score": 50000, "compareModes": 2, "achievementId": "sneaky"},
    {"id": "sharp", "type": "AccuracyFilter", "accuracy": 92.5, "compareModes": 2},
    {"id": "sat", "type": "PlayAtDayOfWeekFilter", "dayOfWeek": 6, "fromHour": 20, "toHour": 23.5},
    {"id": "story", "type": "GameModeFilter", "gameMode": 1, "playedInMode": false},
    {"id": "both", "type": "CombinedFilter", "filters": ["fast", "sharp"]},
    {"id": "either", "type": "OrFilter", "orCollection": ["both"]},
    {"id": "group", "type": "MultipleFilter", "ConditionMode": 1, "targets": ["fast", "story"]}
  ])");
  EXPECT_TRUE(set.Errors().empty()) << AllErrors(set);
  auto fast = set.FindAs<ScoreFilter>("fast");
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->score, 50000);
  EXPECT_EQ(fast->compareModes, CompareMode::MORE_THAN);
  // The asset carries "achievementId": "sneaky", yet the field stays empty and no error is raised.
  // The stamp comes from an achievement's filter list, and this document has none.
  EXPECT_EQ(fast->achievementId, "") << "the owner id is not read from the asset";
  EXPECT_EQ(set.FindAs<AccuracyFilter>("sharp")->Description(), "Accuracy <color=#FF0000>></color> 92.5");
  EXPECT_EQ(set.FindAs<PlayAtDayOfWeekFilter>("sat")->Description(), "Playing from 20 to 23.5 on Saturday");
  EXPECT_FALSE(set.FindAs<GameModeFilter>("story")->playedInMode);
  auto both = set.FindAs<CombinedFilter>("both");
  ASSERT_EQ(both->filters.size(), 2u);
  // Compares the pointers, not the contents: "fast" is named by two groups and must remain one
  // object.
  EXPECT_EQ(both->filters[0], fast) << "one asset, shared";
  EXPECT_EQ(set.FindAs<OrFilter>("either")->orCollection.at(0), both);
  auto group = set.FindAs<MultipleFilter>("group");
  EXPECT_EQ(group->ConditionMode, FilterConditionMode::OR);
  // The play sets nothing but its mode. With playedInMode false, "story" accepts a play outside
  // mode 1, and under OR that one member is enough.
  EXPECT_TRUE(group->IsMatched(Play{.mode = GameMode::FreePlay}.Event().get()));
}

TEST_F(FilterReaderTest, BadAssetsAreLeftOutWithAnErrorNamingThem) {
  struct Case {
    const char* what;
    std::string filters;
    std::string achievements;
    // Ids that Find must not return. Empty where an entry has no id to look up, or where the
    // repeated id may still belong to the first entry.
    std::vector<std::string> leftOut;
    // A fragment expected both in the set's errors and in the log.
    std::string error;
  };
  // Well-formed building blocks, so that the error of a case comes from the entry under test and
  // not from its neighbours.
  const std::string week = R"({"id": "w", "type": "WeekFilter", "week": 2})";
  const std::string miss = R"({"id": "m", "type": "MissFilter", "totalMiss": 3})";
  const std::string score = R"({"id": "s", "type": "ScoreFilter"})";
  // Leaving out spreads upwards to whatever names a dropped filter: the unknown "x" takes "c"
  // along, and the cycle of "a" and "b" also takes "top", which merely points into it. In the
  // counter case "ach" names "g" but not "n", so "n" has no owner of its own and "g" falls with
  // it.
  const std::vector<Case> cases = {
      {"unknown type",
       R"([{"id": "x", "type": "SpeedFilter"}, {"id": "c", "type": "CombinedFilter", "filters": ["x"]}])",
       "[]",
       {"x", "c"},
       "filter \"x\" is left out: unknown type \"SpeedFilter\""},
      {"no type", R"([{"id": "x"}])", "[]", {"x"}, "filter \"x\" is left out: unknown type"},
      {"missing weekFilter",
       "[" + miss + R"(, {"id": "sw", "type": "StoryModeWeekFilter", "missFilter": "m"}])",
       "[]",
       {"sw"},
       "filter \"sw\" is left out: it has no weekFilter"},
      {"missing missFilter",
       "[" + week + R"(, {"id": "sw", "type": "StoryModeWeekFilter", "weekFilter": "w"}])",
       "[]",
       {"sw"},
       "filter \"sw\" is left out: it has no missFilter"},
      {"weekFilter of the wrong class",
       "[" + miss + "," + score +
           R"(, {"id": "sw", "type": "StoryModeWeekFilter", "weekFilter": "s", "missFilter": "m"}])",
       "[]",
       {"sw"},
       "filter \"sw\" is left out: weekFilter must name a WeekFilter"},
      {"or over a filter that is not combined",
       "[" + score + R"(, {"id": "o", "type": "OrFilter", "orCollection": ["s"]}])",
       "[]",
       {"o"},
       "orCollection must name a CombinedFilter"},
      {"dangling reference",
       R"([{"id": "c", "type": "CombinedFilter", "filters": ["gone"]}])",
       "[]",
       {"c"},
       "filter \"c\" is left out: it names \"gone\", which is no filter of test.json"},
      {"cycle",
       R"([{"id": "a", "type": "CombinedFilter", "filters": ["b"]},
                   {"id": "b", "type": "MultipleFilter", "targets": ["a"]},
                   {"id": "top", "type": "CombinedFilter", "filters": ["a"]}])",
       "[]",
       {"a", "b", "top"},
       "its filters lead back to it"},
      {"itself",
       R"([{"id": "a", "type": "CombinedFilter", "filters": ["a"]}])",
       "[]",
       {"a"},
       "filter \"a\" is left out: its filters lead back to it through \"a\""},
      {"ids that are not texts",
       R"([{"id": "c", "type": "CombinedFilter", "filters": [3]}])",
       "[]",
       {"c"},
       "filters must list filter ids"},
      {"unstamped nested counter",
       "[" + score + R"(, {"id": "n", "type": "NoneVolatineCountableFilter", "count": 2, "targets": ["s"]},
                         {"id": "g", "type": "MultipleFilter", "targets": ["n"]}])",
       R"([{"id": "ach", "filters": ["g"]}])",
       {"n", "g"},
       "filter \"n\" is left out: the counting filter is nested in \"g\" but no achievement names it directly"},
      {"taken id", "[" + score + R"(, {"id": "s", "type": "MissFilter"}])", "[]", {}, "the id \"s\" is taken"},
      {"no id", R"([{"type": "MissFilter"}, 7])", "[]", {}, "filter #0 has no id"},
      {"not an object", R"([7])", "[]", {}, "filter #0 is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Created before Read, because the errors are logged while the text is being read.
    engine::LogCapture log;
    FilterSet set = Read(c.filters, c.achievements);
    EXPECT_TRUE(HasError(set, c.error)) << AllErrors(set);
    for (const auto& id : c.leftOut) EXPECT_EQ(set.Find(id), nullptr) << id;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
  }
  // One entry without an id does not spoil the list: it is dropped and "s" is kept, which leaves a
  // count of 1.
  EXPECT_EQ(Read(R"([{"type": "MissFilter"}, {"id": "s", "type": "ScoreFilter"}])").Count(), 1u)
      << "the good assets stay";
}

TEST_F(FilterReaderTest, NestingStopsAtSixteenLevels) {
  // Builds f1 as a leaf and each further filter around the one before it, so f3 holds f2, which
  // holds f1, and fN is N levels deep.
  auto chain = [](int levels) {
    std::string list = R"([{"id": "f1", "type": "ScoreFilter"})";
    for (int i = 2; i <= levels; ++i)
      list += R"(, {"id": "f)" + std::to_string(i) + R"(", "type": "CombinedFilter", "filters": ["f)" +
              std::to_string(i - 1) + "\"]}";
    return list + "]";
  };
  FilterSet ok = Read(chain(16));
  EXPECT_TRUE(ok.Errors().empty()) << AllErrors(ok);
  EXPECT_TRUE(ok.Find("f16"));
  // Two levels past the limit: f17 breaks the depth rule itself, and f18 must go as well because
  // it contains f17.
  FilterSet deep = Read(chain(18));
  EXPECT_TRUE(deep.Find("f16"));
  EXPECT_FALSE(deep.Find("f17"));
  EXPECT_FALSE(deep.Find("f18"));
  EXPECT_TRUE(HasError(deep, "filter \"f17\" is left out: its filters nest more than 16 deep"));
  engine::LogCapture quiet;
  FilterSet longChain = Read(chain(2000));
  EXPECT_EQ(longChain.Count(), 16u);
  // Each filter from f17 to f2000 gives exactly one error, 1984 in all, and a chain this long must
  // still be read to its end.
  EXPECT_EQ(longChain.Errors().size(), 2000u - 16u);
}

TEST_F(FilterReaderTest, SharedMembersMayNotUnfoldPastTenThousandFilters) {
  // Each level names the one below twice: level n unfolds to 2^n - 1 filters.
  std::string list = R"([{"id": "f1", "type": "ScoreFilter"})";
  // Fifteen levels stay under the depth limit of 16, so only the unfolded size can reject a filter
  // here. f13 unfolds to 8191 filters and passes, while f14 reaches 16383 and is left out.
  for (int i = 2; i <= 15; ++i) {
    const std::string below = "\"f" + std::to_string(i - 1) + "\"";
    list += R"(, {"id": "f)" + std::to_string(i) + R"(", "type": "MultipleFilter", "targets": [)" + below + "," +
            below + "]}";
  }
  FilterSet set = Read(list + "]");
  EXPECT_TRUE(set.Find("f13")) << "8191 filters";
  EXPECT_FALSE(set.Find("f14"));
  EXPECT_TRUE(HasError(set, "filter \"f14\" is left out: its filters unfold to more than 10000 filters"));
}

TEST_F(FilterReaderTest, OwnersStampTheirDirectFiltersSoASharedCounterCountsUnderThem) {
  FilterSet set = Read(R"([
    {"id": "s", "type": "ScoreFilter", "score": 10, "compareModes": 2},
    {"id": "n", "type": "NoneVolatineCountableFilter", "count": 2, "compareModes": 0, "targets": ["s"]},
    {"id": "g", "type": "MultipleFilter", "targets": ["n"]}
  ])",
                       R"([{"id": "tenTimes", "filters": ["n"]}, {"id": "other", "filters": ["g", "nowhere"]}])");
  // "other" names the unknown "nowhere", but that is no read error. It is reported later, when
  // Resolve is asked for that list.
  EXPECT_TRUE(set.Errors().empty()) << AllErrors(set);
  auto n = set.FindAs<NoneVolatineCountableFilter>("n");
  // "other" reaches the counter only through "g", so the stamp is that of "tenTimes", which lists
  // it directly.
  EXPECT_EQ(n->achievementId, "tenTimes");
  auto play = Play{.score = 20}.Event();
  // The same call answers differently each time because it counts: a score of 20 passes "s", the
  // counter goes to 1 and then to 2, and compareModes 0 asks for exactly 2.
  EXPECT_FALSE(set.Find("g")->IsMatched(play.get()));
  EXPECT_TRUE(set.Find("g")->IsMatched(play.get()));
  EXPECT_EQ(engine::Settings::GetInt("AchievementCounterKey_tenTimes"), 2);

  // Resolve gives all or nothing: "g" is loaded, yet the one unknown name empties the result and
  // adds an error to the set.
  EXPECT_FALSE(set.Resolve("other", {"g", "nowhere"}));
  EXPECT_TRUE(HasError(set, "\"other\" names the filter \"nowhere\", which is not loaded"));
  auto resolved = set.Resolve("tenTimes", {"n"});
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->at(0), n);
}

TEST_F(FilterReaderTest, TextThatIsNotJsonIsOneErrorAndNoFilters) {
  FilterSet set = FilterReader::ReadText("{\"filters\": [", "broken.json");
  EXPECT_EQ(set.Count(), 0u);
  // ASSERT rather than EXPECT, since the next line indexes the first error.
  ASSERT_EQ(set.Errors().size(), 1u);
  // rfind with position 0 tests for a prefix, so the parser's own wording after the file name is
  // left open.
  EXPECT_EQ(set.Errors()[0].rfind("broken.json: ", 0), 0u);
  EXPECT_TRUE(
      HasError(FilterReader::ReadText(R"({"filters": {}})", "odd.json"), "odd.json: \"filters\" is not a list"));
  // A document without a "filters" key is accepted as empty, whereas the key with a value that is
  // not a list is an error.
  EXPECT_TRUE(FilterReader::ReadText("{}", "empty.json").Errors().empty());
}

}  // namespace filter_reader
}  // namespace game
