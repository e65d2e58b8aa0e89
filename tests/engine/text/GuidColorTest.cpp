/*
 * Checks the text forms of ids and colours. A fresh id is written, matched against a pattern and
 * read back in four formats, while HTML colour strings are parsed to an optional colour and
 * compared as 8-bit channels. Tables of malformed input show that both parsers answer with an
 * empty result rather than throw; only an unknown output format throws.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/text/ColorUtil.h"
#include "engine/text/Guid.h"
#include "engine/text/Number.h"

using namespace engine;

TEST(Guid, NewIdsAreLowerCaseVersionFourAndDistinct) {
  const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string id = Guid::NewGuid().ToString();
    ASSERT_TRUE(std::regex_match(id, shape)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200u);
  EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Guid, ParsesEveryFormItWrites) {
  Guid g = Guid::NewGuid();
  for (const char* f : {"D", "N", "B", "P"}) EXPECT_EQ(Guid::TryParse(g.ToString(f)), g) << f;
  auto upper = Guid::TryParse(" 0F8FAD5B-D9CB-469F-A165-70867728950E ");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(upper->Version(), 4);
  // Each text breaks one rule: empty, one digit short, a hyphen one place late, a brace closed by
  // a parenthesis, a digit outside hex.
  for (const char* bad : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5bd-9cb-469f-a165-70867728950e",
                          "{0f8fad5b-d9cb-469f-a165-70867728950e)", "zf8fad5b-d9cb-469f-a165-70867728950e"})
    EXPECT_FALSE(Guid::TryParse(bad)) << bad;
  EXPECT_THROW(g.ToString("X"), FormatError);
}

TEST(ColorUtil, HtmlForms) {
  struct Case {
    const char* text;
    Color32 rgba;
  };
  // Three or four digits are doubled, so #1234 gives 0x11, 0x22, 0x33, 0x44; without alpha digits
  // the alpha is 255.
  const Case cases[] = {
      {"#F00", {255, 0, 0, 255}},          {"#ff000080", {255, 0, 0, 128}}, {"#00FF00", {0, 255, 0, 255}},
      {"#1234", {0x11, 0x22, 0x33, 0x44}}, {"red", {255, 0, 0, 255}},       {"Orange", {255, 165, 0, 255}},
      {"GREY", {128, 128, 128, 255}},
  };
  for (const Case& c : cases) {
    auto col = ColorUtil::TryParseHtml(c.text);
    ASSERT_TRUE(col) << c.text;
    EXPECT_EQ(Color32::From(*col), c.rgba) << c.text;
  }
  for (const char* bad : {"", "#", "#12", "#12345", "#GGGGGG", "FF0000", "notacolour", "#FF00000"})
    EXPECT_FALSE(ColorUtil::TryParseHtml(bad)) << bad;
  // Half of 255 is 127.5 and comes out as 80 hex, 128, so the conversion rounds rather than
  // truncates.
  EXPECT_EQ(ColorUtil::ToHtmlRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
  EXPECT_EQ(ColorUtil::ToHtmlRGB(*ColorUtil::TryParseHtml("#12AB9F")), "12AB9F");
}
