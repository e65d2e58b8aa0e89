/*
 * Checks small text helpers on edge cases: upper-casing the first letter, reading or trimming a
 * number at the end, replacing a line and parsing a colour. Most fall back to a plain value on
 * unfit input; CapitalizeFirst throws on empty text.
 */
#include <gtest/gtest.h>

#include "content/util/TextUtility.h"
#include "engine/log/Debug.h"

namespace game {
namespace {

TEST(TextUtilityTest, CapitalizeFirstUpperCasesOnlyTheFirstLetterAndRefusesEmpty) {
  EXPECT_EQ(TextUtility::CapitalizeFirst("alpha"), "Alpha");
  EXPECT_EQ(TextUtility::CapitalizeFirst("Alpha"), "Alpha");
  EXPECT_EQ(TextUtility::CapitalizeFirst("9lives"), "9lives");
  // The first letter takes two bytes here, so upper-casing has to work on characters, not on
  // single bytes.
  EXPECT_EQ(TextUtility::CapitalizeFirst("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");  // été -> Été
  try {
    TextUtility::CapitalizeFirst("");
    FAIL() << "empty input accepted";
  } catch (const ArgumentError& e) {
    EXPECT_STREQ(e.what(), "input cannot be empty");
    EXPECT_EQ(e.paramName, "input");
  }
}

TEST(TextUtilityTest, TrailingNumberNeverReadsTheFirstCharacter) {
  struct Case {
    const char* text;
    int number;
  };
  // The first character is never read as part of the number: "42" gives 2 and "7" gives -1, the
  // answer for no number. Too large a number is held at the largest 32-bit int.
  for (const Case& c : {Case{"stage2", 2}, Case{"item10", 10}, Case{"blue", -1}, Case{"7", -1}, Case{"42", 2},
                        Case{"", -1}, Case{"x99999999999", 2147483647}}) {
    EXPECT_EQ(TextUtility::TrailingNumber(c.text), c.number) << c.text;
  }
}

TEST(TextUtilityTest, TrimsStopAtOneCharacter) {
  EXPECT_EQ(TextUtility::TrimTrailingDigits("abc12"), "abc");
  // At least one character stays, even if it is a digit.
  EXPECT_EQ(TextUtility::TrimTrailingDigits("123"), "1");
  EXPECT_EQ(TextUtility::TrimTrailingDigits("ab 1"), "ab ");
  EXPECT_EQ(TextUtility::TrimTrailingDigitsAndBlanks("abc 2 "), "abc");
  EXPECT_EQ(TextUtility::TrimTrailingZerosAndBlanks("1.500 "), "1.5");
  // Zeros of a whole number go too, not just those after a decimal point.
  EXPECT_EQ(TextUtility::TrimTrailingZerosAndBlanks("100"), "1");
  EXPECT_EQ(TextUtility::TrimTrailingZerosAndBlanks("0"), "0");
}

TEST(TextUtilityTest, ReplaceLineContainingReplacesFirstMatchAndLogsEitherWay) {
  LogCapture log;
  // The line at index 1, counted from 0, is replaced as a whole; the later "b=4" stays.
  EXPECT_EQ(TextUtility::ReplaceLineContaining("a=1\nb=2\nc=3\nb=4", "b=", "b=5"), "a=1\nb=5\nc=3\nb=4");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Replaced b= with b=5 at index 1"));
  // Without a match the text comes back unchanged, its mixed line ends included.
  EXPECT_EQ(TextUtility::ReplaceLineContaining("a=1\r\n\nc=3", "d=", "d=5"), "a=1\r\n\nc=3");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Could not find d="));
}

TEST(TextUtilityTest, ParseHexColorReadsSixDigitsElseWhite) {
  Color c = TextUtility::ParseHexColor("FF8000");
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  // Hex 80 is 128, scaled by 255 to about 0.502.
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_FLOAT_EQ(TextUtility::ParseHexColor("00ff0a").b, 10 / 255.0f);
  // Three digits, no digits, seven digits and letters beyond F all end in opaque white.
  for (const char* white : {"fff", "", "FF80000", "GG0000"}) {
    Color w = TextUtility::ParseHexColor(white);
    EXPECT_TRUE(w.r == 1 && w.g == 1 && w.b == 1 && w.a == 1) << white;
  }
}

}  // namespace
}  // namespace game
