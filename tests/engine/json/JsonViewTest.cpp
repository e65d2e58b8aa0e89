// The fast view against the node view: the same readings, the same texts
// taken and refused, the same errors.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonView.h"

namespace engine {
namespace {

// A text that fails to parse marks the test as failed with the parser's own message, and an empty
// document comes back so that the caller can run on without reading a missing result.
JsonViewDocument View(std::string_view text) {
  auto r = Json::ParseView(text);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? std::move(*r) : JsonViewDocument();
}

// Takes the value with no ok() check, so pass only texts known to parse.
JsonNode Node(std::string_view text) { return Json::Parse(text).value.value(); }

// Asks for each reading whatever the kind of the value, so conversions across kinds are compared
// too, such as AsInt on a text or Count on a number. The checks are not fatal: one call reports
// all the readings that differ, and the caller's trace tells which key or index they belong to.
void ExpectSameReadings(const JsonView& v, const JsonNode& n) {
  EXPECT_EQ(v.IsMissing(), n.IsMissing());
  EXPECT_EQ(v.IsObject(), n.IsObject());
  EXPECT_EQ(v.IsArray(), n.IsArray());
  EXPECT_EQ(v.IsString(), n.IsString());
  EXPECT_EQ(v.IsNumber(), n.IsNumber());
  EXPECT_EQ(v.IsBool(), n.IsBool());
  EXPECT_EQ(v.IsNull(), n.IsNull());
  EXPECT_EQ(v.AsInt(), n.AsInt());
  EXPECT_EQ(v.AsDouble(), n.AsDouble());
  EXPECT_EQ(v.AsBool(), n.AsBool());
  EXPECT_EQ(v.Value(), n.Value());
  EXPECT_EQ(v.ToString(), n.ToString());
  EXPECT_EQ(v.Count(), n.Count());
}

TEST(JsonViewTest, ReadsEveryKindOfValueAsTheNodeViewDoes) {
  // The numbers sit where conversions tend to differ: -2.9 for the cut towards zero, 1e20 beyond
  // 64 bits, 18446744073709551615 as the largest unsigned 64-bit value and -9223372036854775808 as
  // the lowest signed one. Many texts spell numbers or booleans, in several cases and with spaces,
  // to compare how strings convert.
  const char* text = R"({"i": 7, "neg": -2.9, "f": 2.75, "big": 1e20, "e2": 1e2, "tenth": 0.1, "negzero": -0,
      "nz": -0.0, "s": "12.5", "sneg": " -3 ", "word": "abc", "t": true, "f0": false, "n": null, "tx": "TRUE",
      "fx": "False", "empty": "", "arr": [1, "2", 3.5, [true]], "obj": {"b": 1, "a": [2]},
      "zero": 0, "huge": 18446744073709551615, "low": -9223372036854775808, "quote": "a\"b\\c",
      "ctl": "x\u0001\n\ty", "wide": "n\u00e9\u4e2d\ud83c\udfb5", "inf": "-Infinity", "exp": "1e3"})";
  const JsonViewDocument view = View(text);
  const JsonNode node = Node(text);
  ExpectSameReadings(view.Root(), node);
  for (const std::string& key : node.Keys()) {
    SCOPED_TRACE(key);
    ExpectSameReadings(view.Root()[key], node[key]);
  }
  // The array has four elements, so -1 and 4 lie just outside it on either side and compare the
  // readings of a missing element.
  for (long long i : {-1LL, 0LL, 1LL, 2LL, 3LL, 4LL}) {
    SCOPED_TRACE(i);
    ExpectSameReadings(view.Root()["arr"][i], node["arr"][i]);
  }
  // These lookups do not fit the value they are made on: steps below a missing key, a key on a
  // text and an index on an object. No result is fixed here, only that both views agree on it.
  ExpectSameReadings(view.Root()["nope"]["deeper"][2], node["nope"]["deeper"][2]);
  ExpectSameReadings(view.Root()["s"]["x"], node["s"]["x"]);
  ExpectSameReadings(view.Root()["obj"][0], node["obj"][0]);
  EXPECT_EQ(view.Root()["word"].Text(), "abc");
  EXPECT_EQ(view.Root()["i"].Text(), "") << "only texts have characters";
}

TEST(JsonViewTest, ElementsAndMembersKeepDocumentOrderAndARepeatedKeyReadsLast) {
  const char* text = R"({"z": 1, "a": 2, "z": 3, "m": {"q": 1, "p": 2, "q": 4}, "l": [3, 1, 2]})";
  const JsonViewDocument view = View(text);
  const JsonView root = view.Root();
  EXPECT_EQ(root["z"].AsInt(), 3);
  EXPECT_EQ(root.ToString(), Node(text).ToString());
  // Agreement alone would pass if both views were wrong in the same way, so the exact text is
  // fixed as well. A repeated key keeps its first place and takes its last value: z stays in front
  // but reads 3, and the nested q reads 4.
  EXPECT_EQ(root.ToString(), R"({"z":3,"a":2,"m":{"q":4,"p":2},"l":[3,1,2]})");

  std::vector<std::string> values;
  // MemberValues folds repeats as ToString does: five members are written, four values come out.
  for (const JsonView& v : root.MemberValues()) values.push_back(v.ToString());
  EXPECT_EQ(values, (std::vector<std::string>{"3", "2", R"({"q":4,"p":2})", "[3,1,2]"}));
  std::vector<std::string> members;
  // ForEachMember does not fold repeats, so z is handed out twice. The key arrives as a
  // string_view and is copied into a string to be kept.
  root.ForEachMember([&](std::string_view key, JsonView) { members.emplace_back(key); });
  EXPECT_EQ(members, (std::vector<std::string>{"z", "a", "z", "m", "l"})) << "as written";
  std::vector<int> elements;
  for (JsonView e : root["l"].AsElements()) elements.push_back(e.AsInt());
  EXPECT_EQ(elements, (std::vector<int>{3, 1, 2}));

  // Other kinds have no elements or members.
  for (const char* key : {"z", "m", "missing"}) {
    int seen = 0;
    for (JsonView e : root[key].AsElements()) seen += 1 + e.AsInt();
    // Members are asked of the array, elements of a number, an object and a missing value. Both
    // loops add to one counter, which has to stay at zero.
    root["l"].ForEachMember([&](std::string_view, JsonView) { ++seen; });
    EXPECT_EQ(seen, 0) << key;
  }
  EXPECT_TRUE(root["l"].MemberValues().empty());

  // A large object with repeats reads as the node view walks it.
  std::string wide = "{";
  // Since 7 and 23 share no factor, the first 23 rounds write 23 different keys and the later ones
  // repeat them in the same order. Key k0, for example, is written with 0, 23 and 46; it has to
  // come first and read 46.
  for (int i = 0; i < 60; ++i) wide += "\"k" + std::to_string(i * 7 % 23) + "\":" + std::to_string(i) + ",";
  // Turns the comma left after the last member into the closing brace.
  wide.back() = '}';
  const JsonViewDocument wideView = View(wide);
  const JsonNode wideNode = Node(wide);
  std::vector<std::string> fast, node;
  for (const JsonView& v : wideView.Root().MemberValues()) fast.push_back(v.ToString());
  for (JsonNode v : wideNode) node.push_back(v.ToString());
  EXPECT_EQ(fast, node);
  EXPECT_EQ(wideView.Root().Count(), 23u);
  EXPECT_EQ(wideView.Root().ToString(), wideNode.ToString());
}

// Texts at the edges of what a JSON parser takes; the view takes a text
// exactly when the node view does, and fails it with the same words.
void ExpectSameVerdict(const std::string& text) {
  auto view = Json::ParseView(text);
  auto node = Json::Parse(text);
  // The verdicts must agree before either result is read. A failed ASSERT leaves only this helper,
  // not the test that called it, so a caller that wants to stop has to ask HasFatalFailure.
  ASSERT_EQ(view.ok(), node.ok()) << (view.ok() ? node.error : view.error);
  if (!node.ok()) {
    EXPECT_EQ(view.error, node.error);
    EXPECT_EQ(view.position, node.position);
    return;
  }
  EXPECT_EQ(view->Root().ToString(), node->ToString());
}

TEST(JsonViewTest, TakesAndRefusesTheTextsTheOtherEntryPointsDo) {
  // No verdict is written down here; a text only has to get the same one from both parsers. The
  // text with the NUL gives its length of 13, because a string built from the bare literal would
  // end at the NUL. The thousand brackets inside quotes are characters, not nesting, unlike the
  // 512 and 513 real levels above them.
  const std::string cases[] = {
      "\xEF\xBB\xBF{\"a\":1}",                         // byte order mark
      "[18446744073709551616, -9223372036854775809]",  // integers past 64 bits
      std::string("[1]\0 trailing", 13),               // a NUL after the document
      std::string(512, '[') + std::string(512, ']'),
      std::string(513, '[') + std::string(513, ']'),
      std::string(600, '{'),
      "[\"" + std::string(1000, '[') + "\"]",
      "1e400",
      "[1e-400]",
      "\"\\ud800\"",
      "\"\\udc00\"",
      "[\"\xED\xA0\x80\"]",
      "{} x",
      "[1] [2]",
      "true1",
      "",
      " ",
      "[1,]",
      "{\"a\":1,}",
      "[.5]",
      "[01]",
      "[\"\x01\"]",
      "nul",
      "7",
      "\"only\"",
      "\t[1]\r\n",
  };
  for (const std::string& text : cases) {
    // Some cases run past a thousand characters, so the trace shows the first 40, with unprintable
    // bytes escaped.
    SCOPED_TRACE(testing::PrintToString(text.substr(0, 40)));
    ExpectSameVerdict(text);
  }

  // Random edits of a chart-like text reach the parsers' every corner.
  const std::string seed =
      R"({"song":{"bpm":120.5,"notes":[{"mustHitSection":true,"sectionNotes":[[0,1,0,"t\u00e9",64],)"
      R"([500,-2,1e3]]},{"k":null,"k":[false,{}]}],"name":"a\"b"}})";
  // Structural characters, broken tokens, a lone UTF-8 lead byte and numbers out of range. The NUL
  // is built by count, since the literal "\0" would convert to a string of no characters.
  const std::string pieces[] = {"[",
                                "]",
                                "{",
                                "}",
                                "\"",
                                ",",
                                ":",
                                "-",
                                "0",
                                "1e9",
                                "null",
                                "tru",
                                "\\",
                                "\\u",
                                "\xC3",
                                "\xEF\xBB\xBF",
                                std::string(1, '\0'),
                                "1e999",
                                "99999999999999999999",
                                " "};
  // A fixed seed and plain remainders of the raw output, with no library distribution, give the
  // same 3000 texts on each run, so a failing one can be met again.
  std::mt19937 rng(5);
  int taken = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string t = seed;
    // Makes one to four edits. The emptiness test comes before each edit because an erase can take
    // the last character, and a remainder by a size of zero is undefined.
    for (int e = 0, edits = 1 + static_cast<int>(rng() % 4); e < edits && !t.empty(); ++e) {
      size_t at = rng() % t.size();
      switch (rng() % 3) {
        case 0: t.erase(at, 1 + rng() % 6); break;
        case 1: t.insert(at, pieces[rng() % std::size(pieces)]); break;
        default: t[at] = static_cast<char>(rng() % 256); break;
      }
    }
    SCOPED_TRACE(testing::PrintToString(t));
    ExpectSameVerdict(t);
    // Stops at the first text whose verdicts differ, since the ASSERT in the helper does not end
    // this loop.
    if (HasFatalFailure()) return;
    taken += Json::Parse(t).ok();
  }
  // Both verdicts occur often.
  EXPECT_GT(taken, 150);
  EXPECT_LT(taken, 2700);
}

// What the member reader hands out, in order: each list's start, its
// elements and the other members, as compact JSON.
struct Outline {
  // False when the text was refused. The items may then hold what was handed out before the error,
  // so refused texts are compared by this flag alone.
  bool read = false;
  std::vector<std::string> items;
};

// simdjson reads past the end of its input, hence the padded copy. The callbacks write each value
// out as text at once, so the outline needs no view after they return.
Outline ReadByMembers(std::string_view text) {
  const simdjson::padded_string padded(text);
  Outline o;
  JsonMemberReader reader;
  reader.listKey = "songs";
  reader.list = [&](std::string_view key) {
    o.items.push_back("list " + std::string(key));
    return true;
  };
  reader.element = [&](const JsonView& e) {
    o.items.push_back(e.ToString());
    return true;
  };
  reader.member = [&](std::string_view key, const JsonView& v) {
    o.items.push_back(std::string(key) + "=" + v.ToString());
    return true;
  };
  o.read = reader.Read(padded);
  return o;
}

// Builds the expected outline from a full parse, in the order and wording that ReadByMembers uses.
// A text that fails to parse, or whose root is not an object, leaves read false.
Outline ReadWhole(std::string_view text) {
  Outline o;
  auto doc = Json::ParseView(text);
  if (!doc || !doc->Root().IsObject()) return o;
  o.read = true;
  doc->Root().ForEachMember([&](std::string_view key, JsonView v) {
    if (key != "songs") {
      o.items.push_back(std::string(key) + "=" + v.ToString());
      return;
    }
    // Valid JSON can still be refused here: a songs member that is an object gives false, and a
    // later songs array cannot turn it back to true.
    o.read = o.read && v.IsArray();
    o.items.push_back("list songs");
    for (JsonView e : v.AsElements()) o.items.push_back(e.ToString());
  });
  return o;
}

TEST(JsonViewTest, TheMemberReaderReadsEachValueAsTheWholeTextReadsIt) {
  std::vector<std::string> texts = {
      R"({})",
      R"( { "songs" : [ ] } )",
      R"({"a": 1, "songs": [{"n": "x"}, [1, {"b": null}], "s", 2.5, true], "c": {"d": [[]]}})",
      R"({"songs": [{"id": "a"}], "v": 1, "songs": [{"id": "b"}]})",
      R"({"so\u006egs": [{"id": "escaped key"}], "t": "\"}]", "u": "\\"})",
      // Brackets, quotes and backslashes inside strings, at every place of
      // the scanned blocks.
  };
  // Each round moves the brackets and quotes behind the padding by one more byte, and those behind
  // the second and third padding by two and three. With 140 rounds a 64-byte block, for one, is
  // crossed more than twice.
  for (int pad = 0; pad < 140; ++pad) {
    const std::string x(static_cast<size_t>(pad), 'x');
    // Runs of backslashes decide whether a quote ends its string. In "s" three stand before the
    // quote, so it is escaped and the brackets after it are still text; in "t" there are four, so
    // the quote closes the string.
    texts.push_back(R"({"songs": [{"p": ")" + x + R"(", "s": "a\\\"}]", "t": "\\\\", "u": ["]", "{"]}, {"q": ")" + x +
                    R"(}{][\"", "r": [{"k": "]"}]}], "after": ")" + x + R"("})");
  }
  for (const std::string& text : texts) {
    const Outline whole = ReadWhole(text);
    // Without this, two outlines left empty by a refusal would pass as equal.
    ASSERT_TRUE(whole.read) << text;
    const Outline byMembers = ReadByMembers(text);
    EXPECT_TRUE(byMembers.read) << text;
    EXPECT_EQ(byMembers.items, whole.items) << text;
  }
  // Whatever the whole-text reader refuses, the member reader refuses too.
  for (const char* text : {"",
                           "[]",
                           R"({"songs": [{"a": 1} {"b": 2}]})",
                           R"({"a": 1 "songs": []})",
                           R"({"songs": [{"a": 1},]})",
                           R"({"a": 1,})",
                           R"({"a": "s": 4})",
                           R"({5: 1})",
                           R"({"songs": [{"a": 1}]} x)",
                           R"({"songs": []}})",
                           R"({"songs": [{"a": "b]})",
                           R"({"songs": [{"a": "b\"}]})",
                           R"({"songs": [{"a": [}]]})",
                           R"({"songs": [)",
                           R"({"songs": {"a": 1}})",
                           R"({"a": tru})",
                           R"({"a": 01})",
                           "{\"a\": \"\x01\"}",
                           "{\"songs\": [\"\xFF\"]}",
                           R"({"a" 1})"}) {
    // The first check proves that the text belongs in this list. Two of them are valid JSON
    // refused for their shape: a root array, and a songs member that is not an array.
    EXPECT_FALSE(ReadWhole(text).read) << text;
    EXPECT_FALSE(ReadByMembers(text).read) << text;
  }
}

TEST(JsonViewTest, DocumentsOutliveTheirMoves) {
  std::vector<JsonViewDocument> docs;
  docs.push_back(View(R"({"n":0,"t":"x"})"));
  // This view is taken before the vector grows and read after it. It must therefore not point into
  // the document object itself, whose address changes; the moved document stays in the vector, so
  // what the view reads is still owned.
  const JsonView first = docs.front().Root()["t"];
  // The vector moves the first document as it grows.
  for (int i = 1; i < 8; ++i) docs.push_back(View("{\"n\":" + std::to_string(i) + "}"));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(docs[i].Root()["n"].AsInt(), i);
  EXPECT_EQ(first.Text(), "x");
}

}  // namespace
}  // namespace engine
