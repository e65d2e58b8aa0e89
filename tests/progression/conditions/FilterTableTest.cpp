// Each condition filter against plays and events: what it answers, whether
// a running play breaks it, its progress and its exact texts.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "progression/conditions/AccuracyFilter.h"
#include "progression/conditions/ActionEventFilter.h"
#include "progression/conditions/CombinedFilter.h"
#include "progression/conditions/CoolFilter.h"
#include "progression/conditions/DifficultyModeFilter.h"
#include "progression/conditions/GameModeFilter.h"
#include "progression/conditions/GoodFilter.h"
#include "progression/conditions/LimitLaneFilter.h"
#include "progression/conditions/MaxTopPercentFilter.h"
#include "progression/conditions/MissFilter.h"
#include "progression/conditions/MultipleFilter.h"
#include "progression/conditions/OrFilter.h"
#include "progression/conditions/PerfectFilter.h"
#include "progression/conditions/PlayAtDayOfWeekFilter.h"
#include "progression/conditions/ScoreFilter.h"
#include "progression/conditions/SongFilter.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "progression/conditions/TopPercentFilter.h"
#include "progression/conditions/VolatineCountableFilter.h"
#include "progression/conditions/WeekFilter.h"
#include "tests/progression/conditions/ConditionFixture.h"

// Rows and plays name only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace game {
// Named, not anonymous: a unity batch joins the anonymous namespaces of its sources.
namespace filter_table {

// Short names that keep the table rows on a line or two.
constexpr CompareMode EQ = CompareMode::EQUALS;
constexpr CompareMode LT = CompareMode::LESS_THAN;
constexpr CompareMode MT = CompareMode::MORE_THAN;
// A value outside the named modes. The rows expect it to match and print like EQUALS, so 5 against
// 5 passes, but it is not broken when overshot: 6 against 5 gives 0 in the broken column, where EQ
// would give 1.
const CompareMode ODD = static_cast<CompareMode>(7);
using engine::DateTime;
using engine::DayOfWeek;
using Maker = std::function<FilterPtr()>;

// Which event the test builds for a row: a played record, a fired action, or no event at all,
// which reaches the filter as a null pointer.
enum class Kind { Record, Action, None };
// The input of one row. Only the member that fits the kind is read, and the other keeps its
// default.
struct Given {
  Kind kind = Kind::Record;
  // Read for Kind::Record; its Event() call makes the event that carries the match record.
  Play play;
  // Read for Kind::Action, as the id of the fired action.
  std::string action;
};
// Called as P({.score = 62000}), where the braces build a Play and every field not named keeps its
// default.
Given P(Play p) { return {Kind::Record, std::move(p), ""}; }
Given A(std::string id) { return {Kind::Action, Play{}, std::move(id)}; }
// Filters must answer a null event without touching it. The rows expect false from almost all of
// them; an empty CombinedFilter says true, as it has no member that could refuse.
Given N() { return {Kind::None, Play{}, ""}; }

// One filter, one input and the expected answers. Rows are written by position, so a field added
// in the middle shifts the values of every row; put new fields at the end and give them a default.
struct Row {
  const char* label;
  // A factory instead of a finished filter, so the shared table holds no filter state and the
  // object is made inside the running test.
  Maker make;
  Given given;
  // The expected answer of the first and only IsMatched call on the new filter.
  bool matched;
  // -1 for filters that judge no records, and for events without a play.
  int broken;
  // The exact text of Description(), with its colour tags. It is compared for every row, whatever
  // the event.
  std::string description;
  // The exact text of DescribeResult(). It is compared only when the broken column is 0 or 1, so
  // rows with -1 can leave it out.
  std::string result = "";
  // Unset: the same text as the result line.
  std::optional<std::string> resultCondition = std::nullopt;
  // Progress after the IsMatched call. Filters that do not count keep the default; for counting
  // ones the pair is the count reached and the count asked for, so {1, 3} is one pass against a
  // count of 3.
  AchievementProgress progress = {};
};

// The lambda copies its arguments, because the Maker sits in a static table long after this call
// has returned. Score sets the pattern for broken: below 1000 is lost at 1000, exactly 300 is
// still open at 299 and lost at 301, and above 50000 stays open even at 0.
Maker Score(int v, CompareMode m) {
  return [=] { return ScoreFilter::Create(v, m); };
}
// The rows mix in other counts on purpose: 10 perfect with 50 good must still fail "more than 10".
Maker Perfect(int v, CompareMode m) {
  return [=] { return PerfectFilter::Create(v, m); };
}
// Shows the equals rule on a count: for a target of 2, a count of 1 is unmatched but not broken, 2
// matches, and 3 is broken.
Maker Good(int v, CompareMode m) {
  return [=] { return GoodFilter::Create(v, m); };
}
// The default CoolFilter asks for fewer than 0, so it is broken at a count of 0 already, before
// anything is hit.
Maker Cool(int v, CompareMode m) {
  return [=] { return CoolFilter::Create(v, m); };
}
// A limit of zero or below turns the description into "No miss" in whatever mode, so "more than 0"
// matches a play with 1 miss under that text. The result line keeps the real comparison, "Miss >
// 0: 1".
Maker Miss(int v, CompareMode m) {
  return [=] { return MissFilter::Create(v, m); };
}
// The limit is rounded to two decimals before it is compared and printed: 90.004 equals a play at
// 90, and 90.006 equals one at 90.01. The result line puts percent signs after both numbers and
// the condition line does not, which is why these rows fill in both texts.
Maker Accuracy(float v, CompareMode m) {
  return [=] { return AccuracyFilter::Create(v, m); };
}
// The limit itself is excluded: for 10, a play at 9 matches and one at 10 does not. Versus plays
// are refused at any rank. DescribeResult sees just the record and prints red even for a match,
// while DescribeResultCondition gets the whole event and turns green at 9.
Maker Top(float rating) {
  return [=] { return TopPercentFilter::Create(rating); };
}
// Shares its texts with Top(1) but includes the limit: a play at 1 matches here and fails there.
// Versus plays are refused here as well.
Maker MaxTop() {
  return [] { return engine::CreateInstance<MaxTopPercentFilter>(); };
}
// With in set to false the test is turned round, but only for plays: an action event or a null
// event still gives false. A versus play counts as TwoDrummel even when its record stores
// FreePlay. The description reads the same for both settings of the flag.
Maker Mode(GameMode mode, bool in) {
  return [=] {
    auto f = engine::CreateInstance<GameModeFilter>();
    f->gameMode = mode;
    f->playedInMode = in;
    return f;
  };
}
// Starts from the Easy() filter and overwrites its difficulty, so one maker serves all values,
// including 7, which has no name and is printed as a number.
Maker Diff(Difficulty d) {
  return [=] {
    auto f = DifficultyModeFilter::Easy();
    f->difficultMode = d;
    return f;
  };
}
// The capture copies the string, not the reference, so the Maker does not depend on the caller's
// temporary. Ids are compared exactly: "Door" does not match "door".
Maker Action(const std::string& id) {
  return [=] {
    auto f = engine::CreateInstance<ActionEventFilter>();
    f->eventId = id;
    return f;
  };
}
// Counts distinct lanes and wants the exact number: presses on 0, 3, 0, 3 make two lanes, while
// one lane or three fail a limit of 2. With 0, a play without presses matches.
Maker Lanes(int n) {
  return [=] { return LimitLaneFilter::Create(n); };
}
// The play's whole hour is compared with both bounds, minutes ignored. Up to 23 therefore still
// accepts 23:59, 12 to 12 accepts 12:59 but not 13:00, and from 9.5 refuses 9:30, because 9 is
// below 9.5, and accepts 10:00. A range does not wrap past midnight: 22 to 2 refuses both 23:00
// and 1:00.
Maker Day(DayOfWeek d, float from, float to) {
  return [=] { return PlayAtDayOfWeekFilter::Create(d, from, to); };
}
// The flag makes the filter go by songId instead of by position. The song must also be known:
// "nope" fails even for a play that carries the same id, and its description has an empty name,
// hence the two spaces in "Play  song".
Maker SongById(const std::string& id) {
  return [=] {
    auto f = engine::CreateInstance<SongFilter>();
    f->targetSpecificSong = true;
    f->songId = id;
    return f;
  };
}
// Positions start at 0 and one past the end stands for the last song, so 99 gives the same answer
// as 4.
Maker SongAt(int index) {
  return [=] { return SongFilter::Create(index); };
}
// An equal number is not enough: weeks 2, 11, 21 and 22 fail even for plays that carry those
// numbers. The rows also cover the ordinal endings, with 11th against 21st and 22nd, and the plain
// number for 0 and -1.
Maker Week(int week) {
  return [=] {
    auto f = engine::CreateInstance<WeekFilter>();
    f->week = week;
    return f;
  };
}
// With the flag set, the week number plays no part: week 9 with id "w3" matches and week 3 with id
// "w9" does not. An id that belongs to no week fails even when the play carries it.
Maker WeekById(const std::string& id) {
  return [=] {
    auto f = engine::CreateInstance<WeekFilter>();
    f->useWeekId = true;
    f->weekId = id;
    return f;
  };
}
// The rows take one matching play and spoil one thing at a time: a trial, the note-up story mode,
// or 5 misses against a limit of fewer than 5. Each must turn the answer to false.
Maker StoryWeek(int week, Maker miss) {
  return [=] {
    auto f = engine::CreateInstance<StoryModeWeekFilter>();
    f->weekFilter = std::static_pointer_cast<WeekFilter>(Week(week)());
    // Makers return the base pointer and this cast is not checked at run time, so the miss
    // argument has to be a maker of MissFilter.
    f->missFilter = std::static_pointer_cast<MissFilter>(miss());
    return f;
  };
}
// Each call makes new members, so two filters from the same Maker share nothing. All members must
// match, and one broken member breaks the whole. Members without a result line, such as a
// difficulty, are skipped in the result text; a nested empty CombinedFilter does have one, which
// is why the nested row expects a blank line.
Maker Combined(std::vector<Maker> members) {
  return [=] {
    auto f = engine::CreateInstance<CombinedFilter>();
    for (const auto& m : members) f->filters.push_back(m());
    return f;
  };
}
// Broken only when every alternative is broken: with a score of 200 against fewer than 100 and no
// misses, the miss alternative keeps it open. An empty list has nothing left to hope for, so it
// does not match and counts as broken.
Maker Or(std::vector<Maker> alternatives) {
  return [=] {
    auto f = engine::CreateInstance<OrFilter>();
    // An unchecked cast again: each alternative must come from Combined, even when it holds a
    // single filter.
    for (const auto& m : alternatives) f->orCollection.push_back(std::static_pointer_cast<CombinedFilter>(m()));
    return f;
  };
}
// Unlike an empty CombinedFilter, one without targets answers false, in AND mode too. A mode that
// is neither AND nor OR also gives false, whatever its targets say. These filters have no text and
// no broken state, so their rows carry an empty description and -1.
Maker Multiple(FilterConditionMode mode, std::vector<Maker> targets) {
  return [=] {
    auto f = engine::CreateInstance<MultipleFilter>();
    f->ConditionMode = mode;
    for (const auto& m : targets) f->targets.push_back(m());
    return f;
  };
}
// A call whose targets match raises the count first and compares it afterwards: for exactly 1, the
// first pass makes 1 and matches, and for fewer than 3 it matches with progress {1, 3}. When the
// child fails the count stays at 0. Without targets nothing is counted and the answer is false.
Maker Counting(int count, CompareMode m, std::vector<Maker> targets) {
  return [=] {
    auto f = engine::CreateInstance<VolatineCountableFilter>();
    f->count = count;
    f->compareModes = m;
    for (const auto& t : targets) f->targets.push_back(t());
    return f;
  };
}

// The weekday rows rely on this calendar: day 2 is the Sunday, and the Friday rows spell out 31
// May because it falls in the month before.
DateTime At(int day, int hour, int minute) { return DateTime(2024, 6, day, hour, minute, 0); }  // 1 Saturday

// Descriptions colour just the comparison sign, in red, whether or not a play matches. Result
// lines are coloured as a whole, green for a match and red otherwise.
const std::string kScoreMT = "Score <color=#FF0000>></color> 50000";
// Without a percent sign, which appears in the result line of the accuracy filter and not here.
const std::string kAccMT90 = "Accuracy <color=#FF0000>></color> 90";
const std::string kTop10 = "Get into 10% of top players";

// clang-format off
const std::vector<Row>& Rows() {
  // Built on the first call and kept, so the size check and the loop see the same rows. Within a
  // row the broken column decides how much is checked: -1 ends after match, progress and
  // description, while 0 or 1 adds the broken state and both result texts and needs a play as
  // input. A row with 0 or 1 and an action event would stop the test.
  static const std::vector<Row> rows = {
    // Score, the family's reference.
    {"score > 50000 at 62000", Score(50000, MT), P({.score = 62000}), true, 0, kScoreMT,
     "<color=#00FF00>Score > 50000: 62000</color>"},
    {"score > 50000 at 50001", Score(50000, MT), P({.score = 50001}), true, 0, kScoreMT,
     "<color=#00FF00>Score > 50000: 50001</color>"},
    {"score > 50000 at 50000", Score(50000, MT), P({.score = 50000}), false, 0, kScoreMT,
     "<color=#FF0000>Score > 50000: 50000</color>"},
    {"score > 50000 at 0 never broken", Score(50000, MT), P({.score = 0}), false, 0, kScoreMT,
     "<color=#FF0000>Score > 50000: 0</color>"},
    {"score > 50000, action event", Score(50000, MT), A("door"), false, -1, kScoreMT},
    {"score > 50000, no event", Score(50000, MT), N(), false, -1, kScoreMT},
    {"score < 1000 at 999", Score(1000, LT), P({.score = 999}), true, 0, "Score <color=#FF0000><</color> 1000",
     "<color=#00FF00>Score < 1000: 999</color>"},
    {"score < 1000 at 1000", Score(1000, LT), P({.score = 1000}), false, 1, "Score <color=#FF0000><</color> 1000",
     "<color=#FF0000>Score < 1000: 1000</color>"},
    {"score < 1000 at 1001", Score(1000, LT), P({.score = 1001}), false, 1, "Score <color=#FF0000><</color> 1000",
     "<color=#FF0000>Score < 1000: 1001</color>"},
    {"score = 300 at 299", Score(300, EQ), P({.score = 299}), false, 0, "Score <color=#FF0000>=</color> 300",
     "<color=#FF0000>Score = 300: 299</color>"},
    {"score = 300 at 300", Score(300, EQ), P({.score = 300}), true, 0, "Score <color=#FF0000>=</color> 300",
     "<color=#00FF00>Score = 300: 300</color>"},
    {"score = 300 at 301", Score(300, EQ), P({.score = 301}), false, 1, "Score <color=#FF0000>=</color> 300",
     "<color=#FF0000>Score = 300: 301</color>"},
    {"score left at its defaults", [] { return engine::CreateInstance<ScoreFilter>(); }, P({.score = 0}), false, 1,
     "Score <color=#FF0000><</color> 0", "<color=#FF0000>Score < 0: 0</color>"},
    {"score, mode 7 reads as equals", Score(5, ODD), P({.score = 5}), true, 0, "Score <color=#FF0000>=</color> 5",
     "<color=#00FF00>Score = 5: 5</color>"},
    {"score, mode 7 is never broken", Score(5, ODD), P({.score = 6}), false, 0, "Score <color=#FF0000>=</color> 5",
     "<color=#FF0000>Score = 5: 6</color>"},
    {"score, negative threshold", Score(-5, MT), P({.score = 0}), true, 0, "Score <color=#FF0000>></color> -5",
     "<color=#00FF00>Score > -5: 0</color>"},
    {"score of a versus play", Score(10, MT), P({.score = 11, .versus = true}), true, 0,
     "Score <color=#FF0000>></color> 10", "<color=#00FF00>Score > 10: 11</color>"},
    // Perfect, good, cool: their own counts only.
    {"perfect > 10 at 11", Perfect(10, MT), P({.perfect = 11}), true, 0, "Perfect <color=#FF0000>></color> 10",
     "<color=#00FF00>Perfect > 10: 11</color>"},
    {"perfect > 10 at 10", Perfect(10, MT), P({.perfect = 10, .good = 50}), false, 0,
     "Perfect <color=#FF0000>></color> 10", "<color=#FF0000>Perfect > 10: 10</color>"},
    {"perfect < 3 at 3", Perfect(3, LT), P({.perfect = 3}), false, 1, "Perfect <color=#FF0000><</color> 3",
     "<color=#FF0000>Perfect < 3: 3</color>"},
    {"good = 2 at 1", Good(2, EQ), P({.good = 1}), false, 0, "Good <color=#FF0000>=</color> 2",
     "<color=#FF0000>Good = 2: 1</color>"},
    {"good = 2 at 2", Good(2, EQ), P({.good = 2}), true, 0, "Good <color=#FF0000>=</color> 2",
     "<color=#00FF00>Good = 2: 2</color>"},
    {"good = 2 at 3", Good(2, EQ), P({.good = 3}), false, 1, "Good <color=#FF0000>=</color> 2",
     "<color=#FF0000>Good = 2: 3</color>"},
    {"good = 0 at 3", Good(0, EQ), P({.good = 3}), false, 1, "Good <color=#FF0000>=</color> 0",
     "<color=#FF0000>Good = 0: 3</color>"},
    {"good < 3 reads good, not cool", Good(3, LT), P({.good = 1, .cool = 9}), true, 0,
     "Good <color=#FF0000><</color> 3", "<color=#00FF00>Good < 3: 1</color>"},
    {"good, action event", Good(3, LT), A("door"), false, -1, "Good <color=#FF0000><</color> 3"},
    {"cool < 5 at 2", Cool(5, LT), P({.cool = 2}), true, 0, "Cool <color=#FF0000><</color> 5",
     "<color=#00FF00>Cool < 5: 2</color>"},
    {"cool < 5 at 4", Cool(5, LT), P({.cool = 4}), true, 0, "Cool <color=#FF0000><</color> 5",
     "<color=#00FF00>Cool < 5: 4</color>"},
    {"cool < 5 at 5", Cool(5, LT), P({.cool = 5}), false, 1, "Cool <color=#FF0000><</color> 5",
     "<color=#FF0000>Cool < 5: 5</color>"},
    {"cool < 3 reads cool, not good", Cool(3, LT), P({.good = 1, .cool = 9}), false, 1,
     "Cool <color=#FF0000><</color> 3", "<color=#FF0000>Cool < 3: 9</color>"},
    {"cool > 2 at 2", Cool(2, MT), P({.cool = 2}), false, 0, "Cool <color=#FF0000>></color> 2",
     "<color=#FF0000>Cool > 2: 2</color>"},
    {"cool > 2 at 3", Cool(2, MT), P({.cool = 3}), true, 0, "Cool <color=#FF0000>></color> 2",
     "<color=#00FF00>Cool > 2: 3</color>"},
    {"cool at its defaults breaks at once", [] { return engine::CreateInstance<CoolFilter>(); }, P({}), false, 1,
     "Cool <color=#FF0000><</color> 0", "<color=#FF0000>Cool < 0: 0</color>"},
    {"cool, no event", Cool(5, LT), N(), false, -1, "Cool <color=#FF0000><</color> 5"},
    // Miss.
    {"miss < 5 at 4", Miss(5, LT), P({.miss = 4}), true, 0, "Miss <color=#FF0000><</color> 5",
     "<color=#00FF00>Miss < 5: 4</color>"},
    {"miss < 5 at 5", Miss(5, LT), P({.miss = 5}), false, 1, "Miss <color=#FF0000><</color> 5",
     "<color=#FF0000>Miss < 5: 5</color>"},
    {"miss < 5 at 9", Miss(5, LT), P({.miss = 9}), false, 1, "Miss <color=#FF0000><</color> 5",
     "<color=#FF0000>Miss < 5: 9</color>"},
    {"miss = 0 reads no miss", Miss(0, EQ), P({.miss = 0}), true, 0, "No miss", "<color=#00FF00>Miss = 0: 0</color>"},
    {"miss = 0 broken at the first miss", Miss(0, EQ), P({.miss = 1}), false, 1, "No miss",
     "<color=#FF0000>Miss = 0: 1</color>"},
    {"miss > 0 still reads no miss", Miss(0, MT), P({.miss = 1}), true, 0, "No miss",
     "<color=#00FF00>Miss > 0: 1</color>"},
    {"miss < 1 follows the general rule", Miss(1, LT), P({.miss = 0}), true, 0, "Miss <color=#FF0000><</color> 1",
     "<color=#00FF00>Miss < 1: 0</color>"},
    {"miss, negative threshold reads no miss", Miss(-2, MT), P({.miss = 0}), true, 0, "No miss",
     "<color=#00FF00>Miss > -2: 0</color>"},
    {"unlimited misses", [] { return MissFilter::UnlimitMissFilter(); }, P({.miss = 100000}), true, 0,
     "Miss <color=#FF0000><</color> 2147483647", "<color=#00FF00>Miss < 2147483647: 100000</color>"},
    // Accuracy: never broken; the limit counts to two decimals.
    {"accuracy > 90 at 95.5", Accuracy(90, MT), P({.accuracy = 95.5f}), true, 0, kAccMT90,
     "<color=#00FF00>Accuracy > 90%: 95.5%</color>", "<color=#00FF00>Accuracy > 90: 95.5</color>"},
    {"accuracy > 90 at 90", Accuracy(90, MT), P({.accuracy = 90}), false, 0, kAccMT90,
     "<color=#FF0000>Accuracy > 90%: 90%</color>", "<color=#FF0000>Accuracy > 90: 90</color>"},
    {"accuracy > 90 at 90.01", Accuracy(90, MT), P({.accuracy = 9001.0f / 100.0f}), true, 0, kAccMT90,
     "<color=#00FF00>Accuracy > 90%: 90.01%</color>", "<color=#00FF00>Accuracy > 90: 90.01</color>"},
    {"accuracy < 80 at 85.25", Accuracy(80, LT), P({.accuracy = 85.25f}), false, 0,
     "Accuracy <color=#FF0000><</color> 80", "<color=#FF0000>Accuracy < 80%: 85.25%</color>",
     "<color=#FF0000>Accuracy < 80: 85.25</color>"},
    {"accuracy < 90 at 89.99", Accuracy(90, LT), P({.accuracy = 8999.0f / 100.0f}), true, 0,
     "Accuracy <color=#FF0000><</color> 90", "<color=#00FF00>Accuracy < 90%: 89.99%</color>",
     "<color=#00FF00>Accuracy < 90: 89.99</color>"},
    {"accuracy < 90 at 90", Accuracy(90, LT), P({.accuracy = 90}), false, 0, "Accuracy <color=#FF0000><</color> 90",
     "<color=#FF0000>Accuracy < 90%: 90%</color>", "<color=#FF0000>Accuracy < 90: 90</color>"},
    {"accuracy = 100 at 100", Accuracy(100, EQ), P({.accuracy = 100}), true, 0,
     "Accuracy <color=#FF0000>=</color> 100", "<color=#00FF00>Accuracy = 100%: 100%</color>",
     "<color=#00FF00>Accuracy = 100: 100</color>"},
    {"accuracy = 100 at 99.99", Accuracy(100, EQ), P({.accuracy = 9999.0f / 100.0f}), false, 0,
     "Accuracy <color=#FF0000>=</color> 100", "<color=#FF0000>Accuracy = 100%: 99.99%</color>",
     "<color=#FF0000>Accuracy = 100: 99.99</color>"},
    {"accuracy > 92.5 at 92.5", Accuracy(92.5f, MT), P({.accuracy = 92.5f}), false, 0,
     "Accuracy <color=#FF0000>></color> 92.5", "<color=#FF0000>Accuracy > 92.5%: 92.5%</color>",
     "<color=#FF0000>Accuracy > 92.5: 92.5</color>"},
    {"accuracy > 92.5 at 92.51", Accuracy(92.5f, MT), P({.accuracy = 9251.0f / 100.0f}), true, 0,
     "Accuracy <color=#FF0000>></color> 92.5", "<color=#00FF00>Accuracy > 92.5%: 92.51%</color>",
     "<color=#00FF00>Accuracy > 92.5: 92.51</color>"},
    {"accuracy > 95 writes no decimals", Accuracy(95, MT), P({.accuracy = 96}), true, 0,
     "Accuracy <color=#FF0000>></color> 95", "<color=#00FF00>Accuracy > 95%: 96%</color>",
     "<color=#00FF00>Accuracy > 95: 96</color>"},
    {"accuracy limit 90.004 counts as 90", Accuracy(90.004f, EQ), P({.accuracy = 90}), true, 0,
     "Accuracy <color=#FF0000>=</color> 90", "<color=#00FF00>Accuracy = 90%: 90%</color>",
     "<color=#00FF00>Accuracy = 90: 90</color>"},
    {"accuracy limit 90.006 counts as 90.01", Accuracy(90.006f, EQ), P({.accuracy = 9001.0f / 100.0f}), true, 0,
     "Accuracy <color=#FF0000>=</color> 90.01", "<color=#00FF00>Accuracy = 90.01%: 90.01%</color>",
     "<color=#00FF00>Accuracy = 90.01: 90.01</color>"},
    {"accuracy < 80 at 85 is still not broken", Accuracy(80, LT), P({.accuracy = 85}), false, 0,
     "Accuracy <color=#FF0000><</color> 80", "<color=#FF0000>Accuracy < 80%: 85%</color>",
     "<color=#FF0000>Accuracy < 80: 85</color>"},
    {"accuracy at its defaults", [] { return engine::CreateInstance<AccuracyFilter>(); }, P({.accuracy = 0}), false,
     0, "Accuracy <color=#FF0000><</color> 0", "<color=#FF0000>Accuracy < 0%: 0%</color>",
     "<color=#FF0000>Accuracy < 0: 0</color>"},
    {"accuracy, action event", Accuracy(90, MT), A("door"), false, -1, kAccMT90},
    {"accuracy, no event", Accuracy(90, MT), N(), false, -1, kAccMT90},
    // Rank percent.
    {"top 10% at 9", Top(10), P({.top = 9}), true, 0, kTop10, "<color=#FF0000>10% of top players</color>",
     "<color=#00FF00>10% of top players</color>"},
    {"top 10% at 10", Top(10), P({.top = 10}), false, 0, kTop10, "<color=#FF0000>10% of top players</color>",
     "<color=#FF0000>10% of top players</color>"},
    {"top 10% at 11", Top(10), P({.top = 11}), false, 0, kTop10, "<color=#FF0000>10% of top players</color>",
     "<color=#FF0000>10% of top players</color>"},
    {"top 10%, versus play at 1", Top(10), P({.top = 1, .versus = true}), false, 0, kTop10,
     "<color=#FF0000>10% of top players</color>", "<color=#FF0000>10% of top players</color>"},
    {"top 1% never", Top(1), P({.top = 1}), false, 0, "Get into 1% of top players",
     "<color=#FF0000>1% of top players</color>", "<color=#FF0000>1% of top players</color>"},
    {"top 100% at 99", Top(100), P({.top = 99}), true, 0, "Get into 100% of top players",
     "<color=#FF0000>100% of top players</color>", "<color=#00FF00>100% of top players</color>"},
    {"top 12.5% at 12", Top(12.5f), P({.top = 12}), true, 0, "Get into 12.5% of top players",
     "<color=#FF0000>12.5% of top players</color>", "<color=#00FF00>12.5% of top players</color>"},
    {"top 10%, action event", Top(10), A("door"), false, -1, kTop10},
    {"top 1% at 1", MaxTop(), P({.top = 1}), true, 0, "Get into 1% of top players",
     "<color=#FF0000>1% of top players</color>", "<color=#00FF00>1% of top players</color>"},
    {"top 1% at 2", MaxTop(), P({.top = 2}), false, 0, "Get into 1% of top players",
     "<color=#FF0000>1% of top players</color>", "<color=#FF0000>1% of top players</color>"},
    {"top 1%, versus play at 1", MaxTop(), P({.top = 1, .versus = true}), false, 0, "Get into 1% of top players",
     "<color=#FF0000>1% of top players</color>", "<color=#FF0000>1% of top players</color>"},
    {"top 1%, no event", MaxTop(), N(), false, -1, "Get into 1% of top players"},
    // Game mode and difficulty.
    {"free play, free-play record", Mode(GameMode::FreePlay, true), P({.mode = GameMode::FreePlay}), true, -1,
     "Finish song in <color=#00FF00>Free Play</color> mode"},
    {"free play, story record", Mode(GameMode::FreePlay, true), P({.mode = GameMode::StoryMode}), false, -1,
     "Finish song in <color=#00FF00>Free Play</color> mode"},
    {"not story, free-play record", Mode(GameMode::StoryMode, false), P({.mode = GameMode::FreePlay}), true, -1,
     "Finish song in <color=#00FF00>Story Mode</color> mode"},
    {"not story, story record", Mode(GameMode::StoryMode, false), P({.mode = GameMode::StoryMode}), false, -1,
     "Finish song in <color=#00FF00>Story Mode</color> mode"},
    {"not story, action event", Mode(GameMode::StoryMode, false), A("door"), false, -1,
     "Finish song in <color=#00FF00>Story Mode</color> mode"},
    {"not story, no event", Mode(GameMode::StoryMode, false), N(), false, -1,
     "Finish song in <color=#00FF00>Story Mode</color> mode"},
    {"versus, versus record storing free play", Mode(GameMode::TwoDrummel, true),
     P({.mode = GameMode::FreePlay, .versus = true}), true, -1,
     "Finish song in <color=#00FF00>Two Drummel</color> mode"},
    {"free play, versus record storing free play", Mode(GameMode::FreePlay, true),
     P({.mode = GameMode::FreePlay, .versus = true}), false, -1,
     "Finish song in <color=#00FF00>Free Play</color> mode"},
    {"mode 99 has no name", Mode(static_cast<GameMode>(99), true), P({.mode = static_cast<GameMode>(99)}), true, -1,
     "Finish song in <color=#00FF00>99</color> mode"},
    {"hard, hard record", Diff(Difficulty::hard), P({.difficulty = Difficulty::hard}), true, -1,
     "Play in hard mode"},
    {"hard, hell record", Diff(Difficulty::hard), P({.difficulty = Difficulty::hell}), false, -1,
     "Play in hard mode"},
    {"normal", Diff(Difficulty::normal), P({.difficulty = Difficulty::normal}), true, -1, "Play in normal mode"},
    {"hell, action event", Diff(Difficulty::hell), A("door"), false, -1, "Play in hell mode"},
    {"difficulty 7 is written as its number", Diff(static_cast<Difficulty>(7)),
     P({.difficulty = static_cast<Difficulty>(7)}), true, -1, "Play in 7 mode"},
    // Action events.
    {"action door, door", Action("door"), A("door"), true, -1, "Hit door"},
    {"action door, Door", Action("door"), A("Door"), false, -1, "Hit door"},
    {"action door, a play", Action("door"), P({}), false, -1, "Hit door"},
    {"action door, no event", Action("door"), N(), false, -1, "Hit door"},
    // Lanes and days.
    {"two lanes, 0 and 3", Lanes(2), P({.lanes = {0, 3, 0, 3}}), true, -1, "Only press on 2 lanes"},
    {"two lanes, only 0", Lanes(2), P({.lanes = {0}}), false, -1, "Only press on 2 lanes"},
    {"two lanes, 0, 1 and 2", Lanes(2), P({.lanes = {0, 1, 2}}), false, -1, "Only press on 2 lanes"},
    {"no lanes, none pressed", Lanes(0), P({}), true, -1, "Only press on 0 lanes"},
    {"three lanes, action event", Lanes(3), A("door"), false, -1, "Only press on 3 lanes"},
    {"Saturday 20-23 at 23:59", Day(DayOfWeek::Saturday, 20, 23), P({.date = At(1, 23, 59)}), true, -1,
     "Playing from 20 to 23 on Saturday"},
    {"Saturday 20-23 at 19:59", Day(DayOfWeek::Saturday, 20, 23), P({.date = At(1, 19, 59)}), false, -1,
     "Playing from 20 to 23 on Saturday"},
    {"Saturday 20-23, Sunday 21:00", Day(DayOfWeek::Saturday, 20, 23), P({.date = At(2, 21, 0)}), false, -1,
     "Playing from 20 to 23 on Saturday"},
    {"Saturday 22-2 at 23:00", Day(DayOfWeek::Saturday, 22, 2), P({.date = At(1, 23, 0)}), false, -1,
     "Playing from 22 to 2 on Saturday"},
    {"Saturday 22-2 at 1:00", Day(DayOfWeek::Saturday, 22, 2), P({.date = At(1, 1, 0)}), false, -1,
     "Playing from 22 to 2 on Saturday"},
    {"Saturday 12-12 at 12:59", Day(DayOfWeek::Saturday, 12, 12), P({.date = At(1, 12, 59)}), true, -1,
     "Playing from 12 to 12 on Saturday"},
    {"Saturday 12-12 at 13:00", Day(DayOfWeek::Saturday, 12, 12), P({.date = At(1, 13, 0)}), false, -1,
     "Playing from 12 to 12 on Saturday"},
    {"Friday from 9.5 at 9:30", Day(DayOfWeek::Friday, 9.5f, 23.5f), P({.date = DateTime(2024, 5, 31, 9, 30, 0)}),
     false, -1, "Playing from 9.5 to 23.5 on Friday"},
    {"Friday from 9.5 at 10:00", Day(DayOfWeek::Friday, 9.5f, 23.5f), P({.date = DateTime(2024, 5, 31, 10, 0, 0)}),
     true, -1, "Playing from 9.5 to 23.5 on Friday"},
    {"Friday 18-23.5", Day(DayOfWeek::Friday, 18, 23.5f), P({.date = DateTime(2024, 5, 31, 23, 40, 0)}), true, -1,
     "Playing from 18 to 23.5 on Friday"},
    {"Saturday, action event", Day(DayOfWeek::Saturday, 0, 23), A("door"), false, -1,
     "Playing from 0 to 23 on Saturday"},
    // Songs.
    {"song s2, its play", SongById("s2"), P({.songId = "s2"}), true, -1, "Play Night Drive song"},
    {"song s2, another song", SongById("s2"), P({.songId = "s1"}), false, -1, "Play Night Drive song"},
    {"song s2, a versus play of it", SongById("s2"), P({.songId = "s2", .versus = true}), true, -1,
     "Play Night Drive song"},
    {"song s2, action event", SongById("s2"), A("s2"), false, -1, "Play Night Drive song"},
    {"song at 0", SongAt(0), P({.songId = "s1"}), true, -1, "Play Echo Bloom song"},
    {"song at 4 is the last", SongAt(4), P({.songId = "s5"}), true, -1, "Play Last Lantern song"},
    {"song at 99 stands for the last", SongAt(99), P({.songId = "s5"}), true, -1, "Play Last Lantern song"},
    {"unknown song id", SongById("nope"), P({.songId = "nope"}), false, -1, "Play  song"},
    // Weeks.
    {"week 3, its play", Week(3), P({.week = 3, .weekId = "w3", .songId = "s3"}), true, -1, "Play at 3rd week"},
    {"week 3, week 1 play", Week(3), P({.week = 1}), false, -1, "Play at 3rd week"},
    {"week 3, versus play", Week(3), P({.week = 3, .versus = true}), true, -1, "Play at 3rd week"},
    {"week 3, action event", Week(3), A("w3"), false, -1, "Play at 3rd week"},
    {"week 2 has no songs", Week(2), P({.week = 2}), false, -1, "Play at 2nd week"},
    {"week 1", Week(1), P({.week = 1}), true, -1, "Play at 1st week"},
    {"week 4", Week(4), P({.week = 4}), true, -1, "Play at 4th week"},
    {"week 11", Week(11), P({.week = 11}), false, -1, "Play at 11th week"},
    {"week 21", Week(21), P({.week = 21}), false, -1, "Play at 21st week"},
    {"week 22", Week(22), P({.week = 22}), false, -1, "Play at 22nd week"},
    {"week 0 reads its number", Week(0), P({.week = 0}), false, -1, "Play at 0 week"},
    {"week -1 reads its number", Week(-1), P({}), false, -1, "Play at -1 week"},
    {"week id w3, its id", WeekById("w3"), P({.week = 9, .weekId = "w3"}), true, -1, "Play at w3 week"},
    {"week id w3, week 3 with another id", WeekById("w3"), P({.week = 3, .weekId = "w9"}), false, -1,
     "Play at w3 week"},
    {"week id nobody carries", WeekById("w9"), P({.week = 3, .weekId = "w9"}), false, -1, "Play at w9 week"},
    {"story week 3, a free play", StoryWeek(3, Miss(5, LT)), P({.week = 3, .songId = "s2", .clearWeek = true}),
     false, -1, "Play at 3rd week and unlock it in the Story Mode"},
    {"story week 1, the clear of its only song", StoryWeek(1, Miss(5, LT)),
     P({.mode = GameMode::StoryMode, .week = 1, .songId = "s1", .clearWeek = true}), true, -1,
     "Play at 1st week and unlock it in the Story Mode"},
    {"story week 1, a trial", StoryWeek(1, Miss(5, LT)),
     P({.mode = GameMode::StoryMode, .week = 1, .songId = "s1", .clearWeek = true, .tryWeek = true}), false, -1,
     "Play at 1st week and unlock it in the Story Mode"},
    {"story week 1, note-up story", StoryWeek(1, Miss(5, LT)),
     P({.mode = GameMode::StoryModeNoteUp, .week = 1, .songId = "s1", .clearWeek = true}), false, -1,
     "Play at 1st week and unlock it in the Story Mode"},
    {"story week 1, too many misses", StoryWeek(1, Miss(5, LT)),
     P({.miss = 5, .mode = GameMode::StoryMode, .week = 1, .songId = "s1", .clearWeek = true}), false, -1,
     "Play at 1st week and unlock it in the Story Mode"},
    {"story week 1, action event", StoryWeek(1, Miss(5, LT)), A("s1"), false, -1,
     "Play at 1st week and unlock it in the Story Mode"},
    // Combined and or.
    {"combined accuracy and difficulty", Combined({Accuracy(90, MT), Diff(Difficulty::hard)}),
     P({.accuracy = 95, .difficulty = Difficulty::hard}), true, 0, kAccMT90 + " & Play in hard mode",
     "<color=#00FF00>Accuracy > 90%: 95%</color>", "<color=#00FF00>Accuracy > 90: 95</color>"},
    {"combined, difficulty fails", Combined({Accuracy(90, MT), Diff(Difficulty::hard)}),
     P({.accuracy = 95, .difficulty = Difficulty::easy}), false, 0, kAccMT90 + " & Play in hard mode",
     "<color=#00FF00>Accuracy > 90%: 95%</color>", "<color=#00FF00>Accuracy > 90: 95</color>"},
    {"combined, two lines", Combined({Cool(5, LT), Diff(Difficulty::easy), Good(3, LT)}), P({.good = 4, .cool = 1}),
     false, 1, "Cool <color=#FF0000><</color> 5 & Play in easy mode & Good <color=#FF0000><</color> 3",
     "<color=#00FF00>Cool < 5: 1</color>\n<color=#FF0000>Good < 3: 4</color>"},
    {"combined of non-record members is never broken", Combined({Diff(Difficulty::easy), Lanes(1)}), P({}), false, 0,
     "Play in easy mode & Only press on 1 lanes", ""},
    {"empty combined, a play", Combined({}), P({}), true, 0, "", ""},
    {"empty combined, an action event", Combined({}), A("door"), true, -1, ""},
    {"empty combined, no event", Combined({}), N(), true, -1, ""},
    {"combined nested in combined", Combined({Score(10, MT), Combined({}), Combined({Miss(1, LT)})}),
     P({.score = 20}), true, 0, "Score <color=#FF0000>></color> 10 &  & Miss <color=#FF0000><</color> 1",
     "<color=#00FF00>Score > 10: 20</color>\n\n<color=#00FF00>Miss < 1: 0</color>"},
    {"or, second alternative", Or({Combined({Score(100, MT)}), Combined({Miss(1, LT)})}), P({.score = 5}), true, 0,
     "Score <color=#FF0000>></color> 100\nMiss <color=#FF0000><</color> 1",
     "<color=#FF0000>Score > 100: 5</color>\n<color=#00FF00>Miss < 1: 0</color>"},
    {"or, every alternative broken", Or({Combined({Score(100, LT)}), Combined({Miss(1, LT)})}),
     P({.score = 200, .miss = 2}), false, 1,
     "Score <color=#FF0000><</color> 100\nMiss <color=#FF0000><</color> 1",
     "<color=#FF0000>Score < 100: 200</color>\n<color=#FF0000>Miss < 1: 2</color>"},
    {"or, one alternative still open", Or({Combined({Score(100, LT)}), Combined({Miss(1, LT)})}),
     P({.score = 200}), true, 0, "Score <color=#FF0000><</color> 100\nMiss <color=#FF0000><</color> 1",
     "<color=#FF0000>Score < 100: 200</color>\n<color=#00FF00>Miss < 1: 0</color>"},
    {"empty or, a play", Or({}), P({}), false, 1, "", ""},
    {"empty or, no event", Or({}), N(), false, -1, ""},
    // Multiple and counting.
    {"multiple and, both", Multiple(FilterConditionMode::AND, {Score(10, MT), Cool(5, LT)}), P({.score = 20}), true,
     -1, ""},
    {"multiple and, one fails", Multiple(FilterConditionMode::AND, {Score(10, MT), Cool(5, LT)}),
     P({.score = 20, .cool = 6}), false, -1, ""},
    {"multiple or, one", Multiple(FilterConditionMode::OR, {Score(10, MT), Cool(5, LT)}), P({.score = 0}), true, -1,
     ""},
    {"multiple or, none", Multiple(FilterConditionMode::OR, {Score(10, MT), Cool(5, LT)}),
     P({.score = 0, .cool = 9}), false, -1, ""},
    {"multiple with no targets", Multiple(FilterConditionMode::AND, {}), P({}), false, -1, ""},
    {"multiple in mode 2", Multiple(static_cast<FilterConditionMode>(2), {Score(-1, MT)}), P({}), false, -1, ""},
    {"counting = 1, first pass", Counting(1, EQ, {Score(10, MT)}), P({.score = 20}), true, -1, "", "", std::nullopt,
     {1, 1}},
    {"counting = 1, child fails", Counting(1, EQ, {Score(10, MT)}), P({.score = 0}), false, -1, "", "",
     std::nullopt, {0, 1}},
    {"counting > 0, first pass", Counting(0, MT, {Action("door")}), A("door"), true, -1, "", "", std::nullopt,
     {1, 0}},
    {"counting < 3, first pass", Counting(3, LT, {Diff(Difficulty::easy)}), P({}), true, -1, "", "", std::nullopt,
     {1, 3}},
    {"counting with no targets", Counting(0, MT, {}), P({}), false, -1, "", "", std::nullopt, {0, 0}},
  };
  return rows;
}
// clang-format on

class FilterTableTest : public ConditionTest {};

TEST_F(FilterTableTest, EachRowAnswersAndDescribesAsExpected) {
  // A floor, not an exact count, so rows can be added freely while a table that lost a large part
  // of its rows fails at once.
  ASSERT_GE(Rows().size(), 140u);
  for (const Row& row : Rows()) {
    // The label is the only thing that tells which row failed, since all rows run through the same
    // checks.
    SCOPED_TRACE(row.label);
    FilterPtr filter = row.make();
    // All rows use one owner id, yet each counting row expects a first pass. The count of a
    // VolatineCountableFilter must therefore not carry over to the next filter with the same
    // owner.
    filter->SetAchievementId("table");
    std::shared_ptr<IAchievementEvent> event;
    // Keeps the concrete type next to the base pointer, because the result checks need
    // MatchRecord(). It stays null for an action or a missing event.
    std::shared_ptr<MatchRecordEvent> played;
    // Both pointers share one event, so the match and the result texts are judged on the same
    // play.
    if (row.given.kind == Kind::Record) event = played = row.given.play.Event();
    if (row.given.kind == Kind::Action) event = ActionFired(row.given.action);

    // Must run before Progress and only once: the call itself raises the count of a counting
    // filter, and a second call would turn an expected {1, 1} into something else.
    EXPECT_EQ(filter->IsMatched(event.get()), row.matched);
    EXPECT_EQ(filter->Progress(), row.progress);
    EXPECT_EQ(filter->Description(), row.description);

    // Null when the filter does not judge records. That is no failure yet, since rows marked -1
    // leave before it is used.
    auto* result = dynamic_cast<IResultFilter*>(filter.get());
    // -1 covers two situations: a filter that has no result side, and a result filter given an
    // event without a play, such as a score filter with an action.
    if (row.broken < 0) continue;
    // Guards the dereferences below. As an ASSERT it leaves the test function, so the rows after a
    // wrongly marked one are not run.
    ASSERT_TRUE(result && played) << "a row with a broken column judges a play with a result filter";
    EXPECT_EQ(result->IsBroken(*played->MatchRecord()), row.broken == 1);
    // Gets the record alone, so it cannot use what only the event knows. The line below passes the
    // event, and the two texts differ for the rank filters.
    EXPECT_EQ(result->DescribeResult(*played->MatchRecord()), row.result);
    // Falls back to the result text when the row sets no text of its own. An empty string counts
    // as set, so it would be compared as it is.
    EXPECT_EQ(result->DescribeResultCondition(*played), row.resultCondition.value_or(row.result));
  }
}

// The table runs under the default culture and could not notice a text formatted with the device's
// settings. This test repeats a few fractional values under a culture that writes a decimal comma,
// where such a text would read "92,5".
TEST_F(FilterTableTest, TextsUseTheInvariantCultureWhateverTheDevicesIs) {
  engine::Culture::SetCurrent(engine::Culture::CommaDecimal);
  auto filter = AccuracyFilter::Create(92.5f, MT);
  // 95.25 has an exact float value, so the expected text does not depend on rounding.
  auto played = Play{.accuracy = 95.25f}.Event();
  EXPECT_EQ(filter->Description(), "Accuracy <color=#FF0000>></color> 92.5");
  EXPECT_EQ(filter->DescribeResult(*played->MatchRecord()), "<color=#00FF00>Accuracy > 92.5%: 95.25%</color>");
  // The first call makes the Maker and the second makes the filter.
  EXPECT_EQ(Day(DayOfWeek::Friday, 18, 23.5f)()->Description(), "Playing from 18 to 23.5 on Friday");
  EXPECT_EQ(Top(12.5f)()->Description(), "Get into 12.5% of top players");
  // Put back by hand at the end. A failed EXPECT carries on and still gets here, but an ASSERT
  // added above would return early and leave the comma culture set.
  engine::Culture::SetCurrent(engine::Culture::Invariant);
}

}  // namespace filter_table
}  // namespace game
