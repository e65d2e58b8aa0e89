/*
 * Feeds journey text to ReadJourneyDirectives and checks the two halves of what comes back: the
 * parsed directives and an error text that is empty when the whole text was taken. The first three
 * tests write their text inline, and the last reads the journey files in RB_JOURNEYS_DIR. No state
 * passes between the tests, so they can run in any order.
 */
#include "app/JourneyDirectives.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using app::JourneyDirectives;
using app::ReadJourneyDirectives;

// A comment after a line's words is cut off as on the step lines: the stored
// setting holds only its text, the data file is still installed.
TEST(JourneyDirectivesTest, TrailingCommentsAreCutOff) {
  // The adjacent literals join into one string, so each needs its own \n: without it the next
  // directive would become part of the comment before it.
  const auto read = ReadJourneyDirectives(
      "#! setting PlayerNameKey Hero Two  # the name another run left\n"
      "#! data platform.json  # the device's answers\n"
      "#! data hero.gif characters/gif # a saved character\n"
      "#! number Rated 1  # rated already\n"
      "#! install-setting first PlayerNameKey Pal # named before\n"
      "#! install-number first Coins 40 # coins held\n"
      "#! quiet # nothing printed\n"
      "#! prints Best : <color=#FBEF73>1 # a colour inside a word stays\n"
      "#! args --language fr --size 450x800 # French\n"
      "tap btnEnter\n");
  ASSERT_EQ(read.error, "");
  const JourneyDirectives& d = read.directives;
  ASSERT_EQ(d.settings.size(), 1u);
  EXPECT_EQ(d.settings[0].first, "PlayerNameKey");
  // The space inside the value stays, while the two spaces before the # go with the comment.
  EXPECT_EQ(d.settings[0].second, "Hero Two");
  ASSERT_EQ(d.data.size(), 2u);
  EXPECT_EQ(d.data[0].file, "platform.json");
  EXPECT_EQ(d.data[0].folder, "");
  EXPECT_EQ(d.data[1].file, "hero.gif");
  EXPECT_EQ(d.data[1].folder, "characters/gif");
  ASSERT_EQ(d.numbers.size(), 1u);
  EXPECT_EQ(d.numbers[0], std::make_pair(std::string("Rated"), 1));
  // Both install lines name "first", so their setting and number gather in a single entry.
  ASSERT_EQ(d.installs.size(), 1u);
  ASSERT_EQ(d.installs[0].settings.size(), 1u);
  EXPECT_EQ(d.installs[0].settings[0].second, "Pal");
  ASSERT_EQ(d.installs[0].numbers.size(), 1u);
  EXPECT_EQ(d.installs[0].numbers[0].second, 40);
  EXPECT_TRUE(d.quiet);
  ASSERT_EQ(d.prints.size(), 1u);
  // The # in the colour follows = directly and stays; the later one, after a space, starts the
  // comment.
  EXPECT_EQ(d.prints[0], "Best : <color=#FBEF73>1");
  EXPECT_EQ(d.args, (std::vector<std::string>{"--language", "fr", "--size", "450x800"}));
}

// A line the runner cannot take fails the journey, naming the line.
TEST(JourneyDirectivesTest, LinesTheRunnerCannotTakeAreErrors) {
  struct Case {
    const char* line;
    const char* why;
  };
  // The "only a comment" case shows that the comment is cut before the key is looked for, hence
  // "no key".
  const Case cases[] = {
      {"#! setings PlayerNameKey Hero", "no such line"},
      {"#! data platform.json extra more", "too many words"},
      {"#! data", "too few words"},
      {"#! number Rated one", "is not a whole number"},
      {"#! number Rated", "too few words"},
      {"#! quiet please", "too many words"},
      {"#! server fast", "is not quiet, slow or rate N"},
      {"#! setting  # only a comment", "no key"},
      {"#! install-number first Coins lots", "is not a whole number"},
      {"#! install-clock first tomorrow", "is not a whole number of days"},
      {"#! clock", "too few words"},
  };
  for (const Case& c : cases) {
    const auto read = ReadJourneyDirectives(std::string("tap btnEnter\n") + c.line + "\n");
    EXPECT_NE(read.error.find("line 2"), std::string::npos) << c.line << ": " << read.error;
    EXPECT_NE(read.error.find(c.why), std::string::npos) << c.line << ": " << read.error;
  }
}

// A clock line stands before the install's next run: the runs before it keep
// the clock they had.
TEST(JourneyDirectivesTest, InstallClockGoesBeforeTheNextRun) {
  const auto read = ReadJourneyDirectives(
      "#! install-clock first -2  # two days ago\n"
      "#! install first --ui-script a.ui\n"
      "#! install first --ui-script b.ui\n"
      "#! install-clock first -1\n"
      "#! install first --ui-script c.ui\n"
      "#! clock 0\n");
  ASSERT_EQ(read.error, "");
  const JourneyDirectives& d = read.directives;
  ASSERT_EQ(d.installs.size(), 1u);
  using Shift = std::pair<size_t, int>;
  // Each pair holds how many of the install's runs stand before the clock line, then the days: -2
  // precedes them all (0), -1 follows a.ui and b.ui (2).
  EXPECT_EQ(d.installs[0].clockDays, (std::vector<Shift>{{0, -2}, {2, -1}}));
  EXPECT_EQ(d.clockDays, 0);
  // No clock line leaves the optional empty, which differs from the explicit 0 above.
  EXPECT_FALSE(ReadJourneyDirectives("tap btnEnter\n").directives.clockDays.has_value());
}

// Every shipped journey's head reads whole.
TEST(JourneyDirectivesTest, ShippedJourneysReadWhole) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(RB_JOURNEYS_DIR)) {
    if (entry.path().extension() != ".journey") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ReadJourneyDirectives(text).error, "") << entry.path().filename();
    ++count;
  }
  // Without this, a folder holding no journeys would pass with nothing checked.
  EXPECT_GT(count, 0);
}

}  // namespace
