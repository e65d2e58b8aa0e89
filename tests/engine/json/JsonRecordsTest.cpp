/*
 * Checks the mapping between C++ records and JSON text, then a faster row reader against the full
 * parser. Each record lists its fields in DescribeFields, and both writing and reading follow that
 * list. Reading starts from a constructed record, so members that are absent or of the wrong kind
 * keep their defaults. The last test feeds the same text to ReadPlainRecord and to Json::ParseView
 * and compares the cells, or expects the plain reader to take nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/json/JsonView.h"

namespace engine {
namespace json_test {

// The gap before 7 shows that the enum's value is stored, not its place in the list.
enum class Lane { Left, Right, Up = 7 };

struct Note {
  float time = 0;
  Lane lane = Lane::Left;
  bool hold = false;
  // The order of the Add calls is the order of the members in the written text.
  static void DescribeFields(FieldList<Note>& f) {
    f.Add("time", &Note::time);
    f.Add("lane", &Note::lane);
    f.Add("hold", &Note::hold);
  }
};

struct Named {
  std::string name = "untitled";
  static void DescribeFields(FieldList<Named>& f) { f.Add("name", &Named::name); }
};

// The defaults are deliberately not zero or empty, which lets a test tell a kept default from a
// value that was read.
struct Chart : Named {
  int bpm = 120;
  std::int64_t ticks = 0;
  double offset = 0.5;
  std::vector<Note> notes;
  std::vector<std::string> tags = {"default"};
  std::vector<std::vector<int>> grid;
  Note first;
  int cache = 42;  // run-time only
  static void DescribeFields(FieldList<Chart>& f) {
    // Called first so that the inherited name comes before this record's own members.
    f.Base<Named>();
    f.Add("bpm", &Chart::bpm);
    f.Add("ticks", &Chart::ticks);
    f.Add("offset", &Chart::offset);
    f.Add("notes", &Chart::notes);
    f.Add("tags", &Chart::tags);
    f.Add("grid", &Chart::grid);
    f.Add("first", &Chart::first);
    // Neither written nor read: the tests see 42 again after storing 7, and also when the text
    // itself has a cache member.
    f.Add("cache", &Chart::cache).NotSerialized();
  }
};

TEST(JsonRecordsTest, WriteThenReadGivesTheSameRecord) {
  Chart c;
  c.name = "Song \"1\"";
  c.bpm = 180;
  // Too large for a double to hold exactly, so the integer must not pass through one.
  c.ticks = 638000000000000001LL;
  c.offset = -0.1;
  c.notes = {{0.1f, Lane::Right, true}, {2.5f, Lane::Up, false}};
  // An explicitly empty list has to replace the default tag on reading; a missing one would leave
  // it in place.
  c.tags = {};
  c.grid = {{1, 2}, {}};
  c.first = {1.25f, Lane::Up, true};
  c.cache = 7;

  std::string text = Json::ToJson(c);
  EXPECT_EQ(text.find("cache"), std::string::npos);
  // rfind from position 0 tests that the text starts with this member.
  EXPECT_EQ(text.rfind("{\"name\":", 0), 0u) << "base fields first: " << text;
  EXPECT_NE(text.find("\"time\":0.1,\"lane\":1,"), std::string::npos) << "short floats, enums as ints: " << text;

  auto back = Json::FromJson<Chart>(text);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back->name, c.name);
  EXPECT_EQ(back->bpm, 180);
  EXPECT_EQ(back->ticks, c.ticks);
  EXPECT_EQ(back->offset, -0.1);
  ASSERT_EQ(back->notes.size(), 2u);
  EXPECT_EQ(back->notes[0].time, 0.1f);
  EXPECT_EQ(back->notes[1].lane, Lane::Up);
  EXPECT_TRUE(back->tags.empty());
  EXPECT_EQ(back->grid, c.grid);
  EXPECT_EQ(back->first.time, 1.25f);
  EXPECT_EQ(back->cache, 42) << "not read: keeps the default";

  std::string pretty = Json::ToJson(c, true);
  EXPECT_NE(pretty.find("\n    \"bpm\": 180"), std::string::npos) << pretty;
  // Indentation carries no data: reading the indented text and writing it compactly gives the
  // first text again.
  EXPECT_EQ(Json::ToJson(*Json::FromJson<Chart>(pretty)), text);
}

TEST(JsonRecordsTest, UnknownMissingAndWrongKindMembers) {
  // Each member here is wrong in its own way. Records are stricter than JsonNode reads: the text
  // "2" does not fill a float, the number 1 does not fill a bool, and an enum takes its number but
  // not its name.
  auto r = Json::FromJson<Chart>(R"({
    "unknown": {"deep": [1, 2]},
    "bpm": "fast",
    "ticks": 12.9,
    "offset": 3,
    "name": null,
    "notes": [{"time": 1, "lane": 7, "extra": 1}, "not a note", {"hold": 1, "lane": "Up", "time": "2"}],
    "first": [],
    "grid": {"a": 1},
    "cache": 5
  })");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r->bpm, 120) << "text for an int keeps the default";
  EXPECT_EQ(r->ticks, 12) << "numbers truncate into integer fields";
  EXPECT_EQ(r->offset, 3.0);
  EXPECT_EQ(r->name, "untitled") << "null keeps the default";
  EXPECT_EQ(r->tags, std::vector<std::string>{"default"}) << "missing list stays as constructed";
  // The text between the two notes becomes a default note, so the third one stays at index 2.
  ASSERT_EQ(r->notes.size(), 3u) << "wrong-kind elements keep their places";
  EXPECT_EQ(r->notes[0].lane, Lane::Up);
  EXPECT_EQ(r->notes[1].time, 0.0f);
  EXPECT_FALSE(r->notes[2].hold) << "1 is not a bool";
  EXPECT_EQ(r->notes[2].lane, Lane::Left);
  EXPECT_EQ(r->notes[2].time, 0.0f);
  EXPECT_EQ(r->first.time, 0.0f);
  EXPECT_TRUE(r->grid.empty());
  EXPECT_EQ(r->cache, 42);
}

TEST(JsonRecordsTest, IntegerFieldsClampAndBadInputIsAnError) {
  auto big = Json::FromJson<Chart>(R"({"bpm": 1e12, "ticks": -1e30})");
  ASSERT_TRUE(big.ok());
  // Out-of-range numbers stop at the nearest limit of the field's type instead of wrapping around:
  // 1e12 becomes the largest int, -1e30 the smallest 64-bit integer.
  EXPECT_EQ(big->bpm, 2147483647);
  EXPECT_EQ(big->ticks, INT64_MIN);

  auto bad = Json::FromJson<Chart>(R"({"bpm": )");
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error.find("line 1"), std::string::npos) << bad.error;

  // Wrong kinds are tolerated inside a record but not at the root, where a list in place of the
  // object is an error.
  auto wrongRoot = Json::FromJson<Chart>("[1, 2]");
  EXPECT_FALSE(wrongRoot.ok());

  Chart keep;
  keep.bpm = 99;
  // A failed overwrite leaves the record as it was. A successful one changes just the members in
  // the text, so name keeps its value.
  EXPECT_FALSE(Json::FromJsonOverwrite("\"text\"", keep));
  EXPECT_EQ(keep.bpm, 99);
  EXPECT_TRUE(Json::FromJsonOverwrite(R"({"bpm": 100})", keep));
  EXPECT_EQ(keep.bpm, 100);
  EXPECT_EQ(keep.name, "untitled");

  // The root may itself be a list when the requested type is one.
  auto list = Json::FromJson<std::vector<Note>>(R"([{"time": 0.5}])");
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].time, 0.5f);
}

struct Stage {
  Vector3 position{1, 2, 3};
  Color tint{1, 1, 1, 1};
  std::vector<Vector2Int> cells;
  static void DescribeFields(FieldList<Stage>& f) {
    f.Add("position", &Stage::position);
    f.Add("tint", &Stage::tint);
    f.Add("cells", &Stage::cells);
  }
};

TEST(JsonRecordsTest, MathsTypesAreRecords) {
  Stage s;
  s.position = {0.5f, -1, 2};
  s.tint = {0.25f, 0.5f, 0.75f, 0};
  s.cells = {{1, 2}};
  // Whole floats are written with a trailing .0 and integers without, so -1 in a Vector3 becomes
  // -1.0 while the cells stay 1 and 2.
  std::string text = Json::ToJson(s);
  EXPECT_EQ(
      text,
      R"({"position":{"x":0.5,"y":-1.0,"z":2.0},"tint":{"r":0.25,"g":0.5,"b":0.75,"a":0.0},"cells":[{"x":1,"y":2}]})");
  auto back = Json::FromJson<Stage>(R"({"position": {"y": 9}, "tint": {"a": 0.5}})");
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->position, (Vector3{1, 9, 3})) << "missing members keep their defaults";
  EXPECT_EQ(back->tint.a, 0.5f);
  EXPECT_EQ(back->tint.r, 1.0f);
}

// Rows read straight from the text hold what the parser's view of the same
// text holds; what the plain reading leaves to the parser reads nothing.
TEST(JsonRecordsTest, PlainRowsReadAsTheParsersViewOrNotAtAll) {
  // plain says whether the direct reader must take the text. It accepts integers up to 18 digits
  // and extra cells past the fifth, even an object. It declines escapes, nested lists, true, -0
  // and malformed rows.
  struct Case {
    const char* rows;
    bool plain;
  } cases[] = {
      {R"([[1, -2, 3.5, "t"], [], [0.125, 1e2, -0.5e-3, "", 9]])", true},
      {"[[123456789012345678, -123456789012345678, 2.5e300, 2147483648, -1e12, 7.9]]", true},
      {R"([[1, 2, 3, "x", 5, {"past": [1, "the room"]}, 7]])", true},
      {R"( [ [ "été" , 0 ] ] )", true},
      {"[]", true},
      {"[[1234567890123456789]]", false},  // past 18 digits
      {"[[-0]]", false},
      {"[[1e-400]]", false},
      {R"([["a\"b"]])", false},
      {"[[[1]]]", false},
      {"[[true]]", false},
      {"[1]", false},
      {"[[1,]]", false},
      {"[[01]]", false},
  };
  // A value as a line shows it: a number's double exactly and its int, or a text.
  auto number = [](double d, int i) {
    char buffer[64];
    // Seventeen significant digits tell any two doubles apart, so equal lines mean equal values
    // and not just close ones.
    std::snprintf(buffer, sizeof buffer, " %.17g/%d", d, i);
    return std::string(buffer);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const std::string text = std::string(R"({"name": "n", "rows": )") + c.rows + "}";
    std::vector<std::string> read;
    // count is the row's full length, but only the first five cells are compared. A row of seven
    // yields "7:" followed by five cells, and the object in sixth place is never looked at.
    auto row = [&](const PlainScalar* v, size_t count) {
      std::string line = std::to_string(count) + ":";
      for (size_t i = 0; i < std::min<size_t>(count, 5); ++i)
        line += v[i].IsNumber() ? number(v[i].AsDouble(), v[i].AsInt()) : " '" + std::string(v[i].text) + "'";
      read.push_back(line);
      return true;
    };
    // The 5 matches the cell limit used in both loops. The target below holds a pointer to this
    // object, so it has to live through the read.
    const PlainRows rows = PlainRows::Of(5, row);
    Named record;
    // Gives the number of characters read: the whole length on success, 0 when the text is left to
    // the parser. The name goes into the record, while the callback supplies a target for the
    // rows.
    const size_t took = ReadPlainRecord(text, record, [&](std::string_view key) -> PlainTarget {
      return key == "rows" ? PlainTarget{.rows = &rows} : PlainTarget{};
    });
    if (!c.plain) {
      // Only the return value is checked here, since rows may already have been handed over before
      // the reader gave up.
      EXPECT_EQ(took, 0u);
      continue;
    }
    EXPECT_EQ(took, text.size());
    EXPECT_EQ(record.name, "n");
    auto doc = Json::ParseView(text);
    ASSERT_TRUE(doc.ok()) << doc.error;
    // Builds the same lines from the parsed view, so row lengths, numbers and texts are all
    // compared at once.
    std::vector<std::string> parsed;
    for (const JsonView r : doc->Root()["rows"].AsElements()) {
      std::string line = std::to_string(r.Count()) + ":";
      for (size_t i = 0; i < std::min<size_t>(r.Count(), 5); ++i)
        line += r[i].IsNumber() ? number(r[i].AsDouble(), r[i].AsInt()) : " '" + std::string(r[i].Text()) + "'";
      parsed.push_back(line);
    }
    EXPECT_EQ(read, parsed);
  }
}

}  // namespace json_test
}  // namespace engine
