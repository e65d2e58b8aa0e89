/*
 * Pins the label markup rules from three sides: the plain text left once known tags are gone, the
 * styled runs in between, and colour values read alone, where an unreadable one gives an empty
 * result.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichTextMarkup.h"

using namespace engine;

namespace {

TEST(RichTextMarkupTest, StripsKnownTagsAndKeepsEverythingElse) {
  struct Case {
    const char* in;
    const char* out;
  };
  // An opening tag with a bad colour stays as text, yet its closing tag is still dropped; an
  // unknown tag keeps both ends.
  const Case cases[] = {
      {"<color=#FF0000>Miss</color> x2", "Miss x2"},
      {"<color=#FF000080>half</color>", "half"},
      {"<color=red><b>Hot</b></color>", "Hot"},
      {"<size=40>Big</size> <i>it</i>", "Big it"},
      {"a < b > c", "a < b > c"},
      {"I <3 it", "I <3 it"},
      {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
      {"<color=#GG0000>bad</color>", "<color=#GG0000>bad"},
      {"unclosed <color=#00FF00>green", "unclosed green"},
      {"<color=\"#00FF00\">q</color>", "q"},
      {"line1\nline2", "line1\nline2"},
      {"trailing <", "trailing <"},
  };
  for (const auto& c : cases) EXPECT_EQ(RichTextMarkup::Strip(c.in), c.out) << c.in;
}

TEST(RichTextMarkupTest, RunsCarryNestedStyles) {
  // A run ends wherever the style changes: A plain, B green, C green and bold, D plain again.
  auto runs = RichTextMarkup::Parse("A<color=#00FF00>B<b>C</b></color>D");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_FALSE(runs[0].color);
  EXPECT_EQ(*runs[1].color, Color(0, 1, 0, 1));
  EXPECT_TRUE(runs[2].bold);
  EXPECT_EQ(*runs[2].color, Color(0, 1, 0, 1));
  EXPECT_FALSE(runs[3].color);
  EXPECT_FALSE(runs[3].bold);
}

TEST(RichTextMarkupTest, ParsesColourForms) {
  EXPECT_EQ(*RichTextMarkup::ParseColor("#FFFFFF"), Color(1, 1, 1, 1));
  // Eight digits put alpha last, so this is red at zero alpha.
  EXPECT_EQ(*RichTextMarkup::ParseColor("#ff000000"), Color(1, 0, 0, 0));
  EXPECT_EQ(*RichTextMarkup::ParseColor("#F00"), Color(1, 0, 0, 1));
  EXPECT_FALSE(RichTextMarkup::ParseColor("#12345"));
  EXPECT_FALSE(RichTextMarkup::ParseColor("chartreuse"));
}

}  // namespace
