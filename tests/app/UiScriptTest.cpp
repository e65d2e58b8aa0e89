// The ui script reader: every line from outside is checked and a bad one named.
#include "app/UiScript.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(UiScriptTest, ReadsTapsWithPathsCommentsAndBlankLines) {
  std::string error;
  auto script = UiScript::Parse("# start\n\n0 tap btnEnter\n1.5 tap StoryMode/btnBack   # close\n", "s", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->taps().size(), 2u);
  EXPECT_EQ(script->taps()[0].path, (std::vector<std::string>{"btnEnter"}));
  EXPECT_DOUBLE_EQ(script->taps()[1].time, 1.5);
  EXPECT_EQ(script->taps()[1].PathText(), "StoryMode/btnBack");
  EXPECT_EQ(script->taps()[1].line, 4);
}

TEST(UiScriptTest, ABadLineIsNamedWithItsNumber) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case c : {Case{"0 tap a\nsoon tap b\n", "s:2: 'soon' is not a time in seconds from 0"},
                       Case{"-1 tap a\n", "s:1: '-1' is not a time in seconds from 0"},
                       Case{"nan tap a\n", "s:1: 'nan' is not a time in seconds from 0"},
                       Case{"0 press a\n", "s:1: unknown action 'press' (only tap)"},
                       Case{"0 tap\n", "s:1: expected '<seconds> tap <object path>'"},
                       Case{"0 tap a b\n", "s:1: unexpected 'b' after the object path"},
                       Case{"0 tap a//b\n", "s:1: 'a//b' is not an object path"},
                       Case{"0 tap a/\n", "s:1: 'a/' is not an object path"}, Case{"# nothing\n", "s:1: no taps"}}) {
    std::string error;
    EXPECT_FALSE(UiScript::Parse(c.text, "s", &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

TEST(UiScriptTest, TheDemoRouteGoesHomeAgain) {
  const UiScript route = UiScript::DemoRoute();
  const auto& taps = route.taps();
  ASSERT_FALSE(taps.empty());
  EXPECT_EQ(taps.front().PathText(), "btnEnter");
  EXPECT_EQ(taps.back().PathText(), "btnHome");
}

}  // namespace
}  // namespace app
