/*
 * Checks the forgiving JSON reader, its parse errors, the builder and the strict number parser.
 * Text goes through Json::Parse to a node, and reads on that node convert or fall back to a
 * default instead of failing. An absent member gives a node that can be indexed further, while
 * asking a present value for the wrong container throws. Many cases sit in tables whose rows state
 * the expected result for each input.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

JsonNode Doc(const char* text) {
  auto r = Json::Parse(text);
  // A failed parse is recorded without stopping the test, and the caller goes on with a default
  // node.
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? *r : JsonNode();
}

TEST(JsonNodeTest, LenientReads) {
  JsonNode d = Doc(R"({"i": 7, "neg": -2.9, "f": 2.75, "big": 1e20, "s": "12.5", "sneg": " -3 ",
                      "word": "abc", "t": true, "f0": false, "n": null, "tx": "TRUE", "fx": "False",
                      "empty": "", "arr": [1, "2", 3.5], "obj": {"a": 1}, "zero": 0, "huge": 18446744073709551615})");
  // Conversions cut toward zero (-2.9 gives -2) and clamp to the int range (1e20 gives
  // 2147483647). Texts that hold a number convert, but true reads as 0. As a bool, a number is
  // true even when it is 0, and a text is true unless it is empty or spells false in some letter
  // case.
  struct Case {
    const char* key;
    int asInt;
    double asDouble;
    bool asBool;
    const char* value;
  } cases[] = {
      {"i", 7, 7.0, true, "7"},
      {"neg", -2, -2.9, true, "-2.9"},
      {"f", 2, 2.75, true, "2.75"},
      {"big", 2147483647, 1e20, true, "1e+20"},
      {"s", 12, 12.5, true, "12.5"},
      {"sneg", -3, -3.0, true, " -3 "},
      {"word", 0, 0.0, true, "abc"},
      {"t", 0, 0.0, true, "true"},
      {"f0", 0, 0.0, false, "false"},
      {"n", 0, 0.0, false, "null"},
      {"tx", 0, 0.0, true, "TRUE"},
      {"fx", 0, 0.0, false, "False"},
      {"empty", 0, 0.0, false, ""},
      {"arr", 0, 0.0, false, ""},
      {"obj", 0, 0.0, false, ""},
      {"zero", 0, 0.0, true, "0"},
      {"huge", 2147483647, 18446744073709551615.0, true, "18446744073709551615"},
      {"missing", 0, 0.0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    JsonNode n = d[c.key];
    EXPECT_EQ(n.AsInt(), c.asInt);
    EXPECT_DOUBLE_EQ(n.AsDouble(), c.asDouble);
    EXPECT_FLOAT_EQ(n.AsFloat(), static_cast<float>(c.asDouble));
    EXPECT_EQ(n.AsBool(), c.asBool);
    EXPECT_EQ(n.Value(), c.value);
  }
  EXPECT_EQ(d["neg"].AsInt64(), -2);
  // The value lies above 2^53, and a detour through double would drop the final 1.
  EXPECT_EQ(Doc(R"({"t": "638000000000000001"})")["t"].AsInt64(), 638000000000000001LL);
}

TEST(JsonNodeTest, MissingNodesChainAndCompareToNone) {
  JsonNode d = Doc(R"({"a": {"b": [10, 20]}, "s": "x"})");
  EXPECT_EQ(d["a"]["b"][1].AsInt(), 20);
  EXPECT_TRUE(d["a"]["b"][2] == nullptr);
  EXPECT_TRUE(d["a"]["b"][-1] == nullptr);
  EXPECT_TRUE(d["nope"]["deeper"][3] == nullptr);
  EXPECT_TRUE(d["s"]["x"] == nullptr) << "key on a text";
  EXPECT_TRUE(d["a"][0] == nullptr) << "index on an object";
  EXPECT_TRUE(d["a"] != nullptr);
  EXPECT_EQ(d["nope"].Count(), 0u);
  EXPECT_TRUE(d["nope"].AsArray().empty());
  EXPECT_EQ(d["nope"].ToString(), "");
  size_t seen = 0;
  // The + 1 makes a visited node count even if it is empty, so 0 proves that the loop never ran.
  for (JsonNode n : d["nope"]) seen += n.Count() + 1;
  EXPECT_EQ(seen, 0u);
  EXPECT_TRUE(d["a"].HasKey("b"));
  EXPECT_FALSE(d["s"].HasKey("b"));
}

TEST(JsonNodeTest, AsArrayOnAnotherKindFails) {
  JsonNode d = Doc(R"({"o": {}, "s": "x", "n": 1, "a": [1, "two", 3.5]})");
  // A wrong kind throws, whereas a missing member, as above, yields an empty array.
  EXPECT_THROW(d["o"].AsArray(), JsonKindError);
  EXPECT_THROW(d["s"].AsArray(), JsonKindError);
  EXPECT_THROW(d["n"].AsArray(), JsonKindError);
  EXPECT_THROW(d["a"].AsObject(), JsonKindError);
  auto a = d["a"].AsArray();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1].Value(), "two");
  EXPECT_TRUE(a[1].IsString());
  EXPECT_TRUE(a[2].IsNumber());
}

TEST(JsonNodeTest, MembersKeepDocumentOrder) {
  JsonNode d = Doc(R"({"z": 1, "a": 2, "m": {"q": 1}})");
  // The keys are not in alphabetical order here, so a sorting container would be noticed.
  EXPECT_EQ(d.Keys(), (std::vector<std::string>{"z", "a", "m"}));
  std::vector<std::string> values;
  for (JsonNode v : d) values.push_back(v.ToString());
  EXPECT_EQ(values, (std::vector<std::string>{"1", "2", R"({"q":1})"}));
  values.clear();
  for (JsonNode v : Doc(R"([3, "t", [4]])")) values.push_back(v.ToString());
  for (JsonNode v : d["z"]) values.push_back(v.ToString());  // a number has no members
  EXPECT_EQ(values, (std::vector<std::string>{"3", R"("t")", "[4]"}));
  EXPECT_EQ(d.ToString(), R"({"z":1,"a":2,"m":{"q":1}})");
  EXPECT_EQ(Doc(R"({"s":"quo\"te"})")["s"].ToString(), R"("quo\"te")");
}

TEST(JsonNodeTest, ParseErrorsCarryPosition) {
  struct Case {
    const char* text;
    size_t byte;
    // Positions count bytes from 1, and input that ends early points one past its end: "[1, 2" has
    // five bytes and reports 6. For "{} trailing" it is byte 6, the "a", where the word stops
    // matching "true".
    const char* where;
  } cases[] = {
      {R"({"a": 1,})", 9, "line 1, column 9"}, {"{\n  \"a\": tru\n}", 13, "line 2, column 11"}, {"", 1, "line 1"},
      {"[1, 2", 6, "line 1, column 6"},        {"{} trailing", 6, "line 1, column 6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = Json::Parse(c.text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.position, c.byte);
    EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("JSON parse error"), std::string::npos);
  }
}

TEST(JsonNodeTest, DeepNestingIsRefusedBeforeItCanOverflowTheStack) {
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  auto r = Json::Parse(deep);
  ASSERT_FALSE(r.ok());
  // 512 levels are allowed, so the 513th opening bracket is where parsing stops, long before the
  // closing ones.
  EXPECT_EQ(r.position, 513u);
  EXPECT_NE(r.error.find("nested deeper"), std::string::npos);

  std::string fine = std::string(512, '[') + std::string(512, ']');
  auto ok = Json::Parse(fine);
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok->ToString(), fine);
  // Brackets inside texts do not count.
  EXPECT_TRUE(Json::Parse("[\"" + std::string(1000, '[') + "\\\"\"]").ok());
}

TEST(JsonNodeTest, BuilderKeepsInsertionOrderAndShortFloats) {
  // The float 0.1f must print as 0.1, not as the longer digits of its double value, and still read
  // back as the same float. The accented letter stays raw UTF-8 instead of becoming an escape.
  auto inner = JsonBuilder::Array().Push(1).Push(0.1f).Push("x").PushNull();
  std::string text = JsonBuilder::Object()
                         .Add("zeta", true)
                         .Add("alpha", 3)
                         .Add("f", 0.1f)
                         .Add("name", "n\xC3\xA9")
                         .AddNull("tag")
                         .Add("list", inner)
                         .ToString();
  EXPECT_EQ(text,
            "{\"zeta\":true,\"alpha\":3,\"f\":0.1,\"name\":\"n\xC3\xA9\",\"tag\":null,\"list\":[1,0.1,\"x\",null]}");
  auto back = Json::Parse(text);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ((*back)["f"].AsFloat(), 0.1f);
  EXPECT_TRUE((*back)["tag"].IsNull());
}

TEST(JsonNodeTest, BuilderCopiesHoldTheirOwnDocument) {
  auto first = JsonBuilder::Object().Add("k", 1);
  JsonBuilder copied = first;
  // Adding an existing key replaces its value in place, so the copy ends with a single k of 2
  // while the source keeps 1.
  copied.Add("k", 2);
  auto assigned = JsonBuilder::Array();
  assigned = first;
  first.Add("j", 3);
  // Build takes a snapshot: changing j to 4 afterwards leaves the built node at 3.
  JsonNode built = first.Build();
  first.Add("j", 4);
  EXPECT_EQ(first.ToString(), R"({"k":1,"j":4})");
  EXPECT_EQ(copied.ToString(), R"({"k":2})");
  EXPECT_EQ(assigned.ToString(), R"({"k":1})");
  EXPECT_EQ(built.ToString(), R"({"k":1,"j":3})");
  JsonBuilder moved = std::move(copied);
  EXPECT_EQ(moved.ToString(1), "{\n \"k\": 2\n}");
}

TEST(JsonNodeTest, ParseNumberIsInvariantAndStrict) {
  struct Case {
    // The whole text has to be a number, apart from spaces around it, so "12abc" gives nothing. A
    // comma is no decimal point in any locale. Overflow is not a refusal: 1e999 gives infinity.
    const char* text;
    std::optional<double> value;
  } cases[] = {{"1.5", 1.5}, {" +2 ", 2.0}, {"-0.25e2", -25.0}, {".5", 0.5},         {"1,5", {}}, {"inf", {}},
               {"nan", {}},  {"0x10", {}},  {"", {}},           {"1e999", HUGE_VAL}, {"abc", {}}, {"12abc", {}}};
  for (const auto& c : cases) EXPECT_EQ(Json::ParseNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace engine
