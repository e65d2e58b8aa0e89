/*
 * Pins number text in both directions: default, standard and custom formats, composite format
 * strings, and parsing under different styles. Most tests walk a table of inputs and expected
 * results. Appending to a caller's buffer is compared with the returning formatter over a product
 * of cultures, formats and values, and the same lists are then run under an allocation counter to
 * show that a reserved buffer needs no heap. Tests that switch the current culture use a fixture
 * that restores it, because the setting outlives a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/testing/AllocationCounter.h"
#include "engine/text/Format.h"
#include "engine/text/MathText.h"

using namespace engine;

namespace {
class TextCulture : public ::testing::Test {
 protected:
  void TearDown() override { Culture::SetCurrent(Culture::Invariant); }
};
}  // namespace

TEST(NumberText, FloatDefaultTextHasSevenSignificantDigits) {
  struct Case {
    float v;
    const char* text;
  };
  // Seven digits hide binary noise, so 0.1f + 0.2f shows 0.3. Exponent form starts at 1E+07 and
  // again below 0.0001: 1234567 stays plain while 12345678 switches and is rounded. The exponent
  // has at least two digits, and negative zero loses its sign.
  const Case cases[] = {
      {0.5f, "0.5"},
      {1.0f / 3.0f, "0.3333333"},
      {0.00001f, "1E-05"},
      {812.0f, "812"},
      {2.8f, "2.8"},
      {1e7f, "1E+07"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {0.1f + 0.2f, "0.3"},
      {60.000004f, "60"},
      {16.0f / 9.0f, "1.777778"},
      {-2.5f, "-2.5"},
      {0.0001f, "0.0001"},
      {1.5e-10f, "1.5E-10"},
      {100.0f, "100"},
      {3.4028235e38f, "3.402823E+38"},
      {-0.0f, "0"},
      {0.0f, "0"},
      {9999999.5f, "1E+07"},
      {1.05f, "1.05"},
  };
  for (const Case& c : cases) EXPECT_EQ(Number::ToString(c.v), c.text) << c.text;
  EXPECT_EQ(Number::ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
  EXPECT_EQ(Number::ToString(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(Number::ToString(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberText, DoubleDefaultTextHasFifteenSignificantDigits) {
  struct Case {
    double v;
    const char* text;
  };
  // 1e15 needs sixteen digits and goes to exponent form, while the fifteen digits of
  // 123456789012345 stay plain. 0.1f is widened to double here and brings its single-precision
  // error along, so it shows more than 0.1.
  const Case cases[] = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {1e15, "1E+15"},
      {123456789012345.0, "123456789012345"},
      {2.5, "2.5"},
      {-1e-7, "-1E-07"},
      {0.1f, "0.100000001490116"},
  };
  for (const Case& c : cases) EXPECT_EQ(Number::ToString(c.v), c.text) << c.text;
  // "R" writes the shortest text that reads back as the same value, so it shows the error in 0.1 +
  // 0.2 that the default text hides.
  EXPECT_EQ(Number::ToString(0.1, "R"), "0.1");
  EXPECT_EQ(Number::ToString(0.1 + 0.2, "R"), "0.30000000000000004");
  EXPECT_EQ(Number::ToString(2.8f, "R"), "2.8");
  // The magnitude of the lowest value does not fit a signed 64-bit literal, so it is written as
  // the negated maximum less one.
  EXPECT_EQ(Number::ToString(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
  EXPECT_EQ(Number::ToString(uint64_t{18446744073709551615ull}), "18446744073709551615");
}

// Rounding works on the decimal text of the value, not on its binary digits. 1.005 is stored
// slightly below that number, so rounding the stored value would give 1.00, yet 1.01 is expected.
// Halves go away from zero on both sides: 1.25 gives 1.3 and -1.25 gives -1.3.
TEST(NumberText, CustomPatternsRoundHalfAwayFromZero) {
  struct Case {
    double v;
    const char* pattern;
    const char* text;
  };
  // "0" pads a missing digit and "#" writes nothing, so zero under "#" is empty text. A comma
  // between digit marks turns on grouping in threes, even where four marks follow it; a comma at
  // the end divides by a thousand, taking 1234567 to 1,235. Semicolons part the positive, negative
  // and zero forms, and the negative form supplies its own sign or brackets.
  const Case cases[] = {
      {1234567.0, "#,###0", "1,234,567"},
      {0.0, "#,###0", "0"},
      {-1234.0, "#,###0", "-1,234"},
      {999.5, "#,###0", "1,000"},
      {12.0, "#,###0", "12"},
      {1.5, "0.#", "1.5"},
      {2.0, "0.#", "2"},
      {1.25, "0.#", "1.3"},
      {-1.25, "0.#", "-1.3"},
      {1.5728640, "0.#", "1.6"},
      {1.0, "0.0", "1.0"},
      {0.05, "0.0", "0.1"},
      {-0.04, "0.0", "0.0"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {5.0, "00", "05"},
      {123.0, "00", "123"},
      {0.5, "0%", "50%"},
      {0.1234, "0.0%", "12.3%"},
      {0.0, "#", ""},
      {0.5, "#.##", ".5"},
      {5551234567.0, "(###) ###-####", "(555) 123-4567"},
      {5.0, "'#'0", "#5"},
      {5.0, "\\#0", "#5"},
      {-5.0, "0;(0)", "(5)"},
      {0.0, "0;(0);'zero'", "zero"},
      {1234567.0, "#,##0,", "1,235"},
      {12345.0, "0.00E+00", "1.23E+04"},
      {-1.5, "00.00", "-01.50"},
      {0.001, "0.00E+0", "1.00E-3"},
      {42.0, "0x", "42x"},
      {1500.0, "0,0", "1,500"},
  };
  for (const Case& c : cases) EXPECT_EQ(Number::ToString(c.v, c.pattern), c.text) << c.pattern << " " << c.v;
  // Floats round from their 7-digit text, so 2.5f shows 3 and 0.15f shows 0.2.
  EXPECT_EQ(Number::ToString(2.5f, "0"), "3");
  EXPECT_EQ(Number::ToString(0.15f, "0.0"), "0.2");
  EXPECT_EQ(Number::ToString(-1234, "#,###0"), "-1,234");
  EXPECT_THROW(Number::ToString(1.0, "'open"), FormatError);
}

TEST(NumberText, StandardFormats) {
  // The number after F, N, P, E or C sets the decimals, and a bare "F" gives two. Halves go away
  // from zero here as well, so 0.5 under "N0" is 1.
  EXPECT_EQ(Number::ToString(1234.567, "F2"), "1234.57");
  EXPECT_EQ(Number::ToString(1234.567, "N1"), "1,234.6");
  EXPECT_EQ(Number::ToString(1234567, "n0"), "1,234,567");
  EXPECT_EQ(Number::ToString(0, "n0"), "0");
  EXPECT_EQ(Number::ToString(-1234567, "N0"), "-1,234,567");
  EXPECT_EQ(Number::ToString(0.5, "N0"), "1");
  EXPECT_EQ(Number::ToString(3.0, "F"), "3.00");
  EXPECT_EQ(Number::ToString(2.5f, "F0"), "3");
  EXPECT_EQ(Number::ToString(-0.001, "F2"), "0.00");
  EXPECT_EQ(Number::ToString(7, "F1"), "7.0");
  // For D the number is a minimum count of digits that leaves out the minus sign: -5 becomes
  // "-005", and a longer number is not cut.
  EXPECT_EQ(Number::ToString(5, "D2"), "05");
  EXPECT_EQ(Number::ToString(-5, "D3"), "-005");
  EXPECT_EQ(Number::ToString(123, "D2"), "123");
  EXPECT_EQ(Number::ToString(0.5, "P0"), "50 %");
  EXPECT_EQ(Number::ToString(-0.125, "P1"), "-12.5 %");
  EXPECT_EQ(Number::ToString(1, "P0"), "100 %");
  EXPECT_EQ(Number::ToString(255, "X"), "FF");
  // A negative int is shown as its 32-bit two's complement, so -1 gives eight digits. The case of
  // the format letter sets the case of the digits.
  EXPECT_EQ(Number::ToString(-1, "x"), "ffffffff");
  EXPECT_EQ(Number::ToString(255, "X4"), "00FF");
  // "E" writes at least three exponent digits, where "G" and the default text write two.
  EXPECT_EQ(Number::ToString(1234.5, "E2"), "1.23E+003");
  EXPECT_EQ(Number::ToString(12345.0, "G3"), "1.23E+04");
  // The two bytes are the generic currency sign in UTF-8. The literal is split because a hex
  // escape takes in any hex digits that follow, so "\xA4" joined to "1" would be read as one
  // larger escape.
  EXPECT_EQ(Number::ToString(1234.5, "C"),
            "\xC2\xA4"
            "1,234.50");
  EXPECT_EQ(Number::ToString(-2.0, "C0"),
            "(\xC2\xA4"
            "2)");
  // D and X refuse floating-point values instead of rounding them.
  EXPECT_THROW(Number::ToString(1.5, "D2"), FormatError);
  EXPECT_THROW(Number::ToString(1.5f, "X"), FormatError);
  EXPECT_THROW(Number::ToString(1, "Q"), FormatError);
}

TEST(NumberText, CultureSeparators) {
  const Culture& c = Culture::CommaDecimal;
  EXPECT_EQ(Number::ToString(1234.5, "N1", c), "1.234,5");
  EXPECT_EQ(Number::ToString(2.5f, "", c), "2,5");
  // Point and comma in a pattern are fixed marks for "decimal" and "group"; the culture decides
  // what is written in their place. The pattern therefore stays "0.0" while the text is "1,0".
  EXPECT_EQ(Number::ToString(1.0, "0.0", c), "1,0");
  EXPECT_EQ(Number::ToString(1234567.0, "#,###0", c), "1.234.567");
  EXPECT_EQ(Number::ToString(1e-5f, "", c), "1E-05");
}

namespace {

// A culture whose every mark is more than one byte, so a text that writes a
// mark in the wrong place or the wrong number of times shows it.
constexpr Culture kWideMarks{.name = "wide-marks",
                             .decimalSeparator = "\xC2\xB7",
                             .groupSeparator = "\xE2\x80\xAF",
                             .negativeSign = "\xE2\x88\x92",
                             .positiveSign = "plus",
                             .percentSymbol = "pct",
                             .percentPositivePattern = "%n",
                             .percentNegativePattern = "-%n",
                             .currencyPositivePattern = "n $",
                             .currencyNegativePattern = "-n $"};

// The entries mix standard letters, grouping, scaling, percent and per mille, exponents, sections
// and quoted text. D and X throw for floating-point values, which exercises the failure branch of
// the append test. The allocation test skips those pairs by first letter (D, X or x), so another
// integer-only format added here needs that check extended.
const char* const kAppendFormats[] = {"",         "G",
                                      "G3",       "g17",
                                      "R",        "F0",
                                      "F2",       "N0",
                                      "n1",       "P1",
                                      "C",        "E3",
                                      "e0",       "D5",
                                      "X8",       "x",
                                      "0",        "00",
                                      "#",        "0.#",
                                      "0.##",     ".00",
                                      "#,###0",   "#,##0.00",
                                      "0,",       "0,,.0",
                                      "0.0%",     "0\xE2\x80\xB0",
                                      "0.###E+0", "00.0e-00",
                                      "0;(0)",    "0.0;-0.0;'zero'",
                                      "'x'0\\#",  "#,##0.00 'pts'"};

// The values sit on edges: integer minimums whose magnitude does not fit the signed type, numbers
// such as 9.995f whose rounding can carry into a new digit, negative zero, and the largest and
// smallest doubles. The "f" suffix matters, because singles are rounded from seven digits and
// doubles are not.
const NumberValue kAppendValues[] = {NumberValue::Of(0),
                                     NumberValue::Of(-7),
                                     NumberValue::Of(1234567),
                                     NumberValue::Of(INT32_MIN),
                                     NumberValue::Of(INT64_MIN),
                                     NumberValue::Of(UINT64_MAX),
                                     NumberValue::Of(-0.0f),
                                     NumberValue::Of(0.5f),
                                     NumberValue::Of(-0.5f),
                                     NumberValue::Of(2.5f),
                                     NumberValue::Of(0.15f),
                                     NumberValue::Of(9.995f),
                                     NumberValue::Of(99.99995f),
                                     NumberValue::Of(-0.04f),
                                     NumberValue::Of(1e-7f),
                                     NumberValue::Of(12345678.0f),
                                     NumberValue::Of(3.4028235e38f),
                                     NumberValue::Of(0.1 + 0.2),
                                     NumberValue::Of(-1234567.891),
                                     NumberValue::Of(0.99999999999999989),
                                     NumberValue::Of(1.005),
                                     NumberValue::Of(999999999999999.9),
                                     NumberValue::Of(1.7976931348623157e308),
                                     NumberValue::Of(-4.9e-324)};

}  // namespace

// The kept-buffer path and the returning one are one formatter: appending
// after text already there adds exactly the returned text, in every culture,
// and a format that fails leaves the buffer as it was.
TEST(NumberText, AppendingAddsExactlyTheFormattedText) {
  for (const Culture* c : {&Culture::Invariant, &Culture::CommaDecimal, &kWideMarks})
    for (const char* f : kAppendFormats)
      for (const NumberValue& v : kAppendValues) {
        std::string expected;
        // The returning call decides which branch applies. If it throws, the appending call must
        // throw too and leave the buffer alone; otherwise the appended part must equal its result.
        try {
          expected = Number::Format(v, f, *c);
        } catch (const FormatError&) {
          std::string out = "kept";
          EXPECT_THROW(Number::AppendFormat(out, v, f, *c), FormatError) << f;
          EXPECT_EQ(out, "kept") << f;
          continue;
        }
        // The buffer starts with text so that a formatter that clears or overwrites it would be
        // caught.
        std::string out = "kept";
        Number::AppendFormat(out, v, f, *c);
        EXPECT_EQ(out, "kept" + expected) << "'" << f << "' of " << v.d << "/" << v.i << " in " << c->name;
      }
  // The pattern has digits to write before the unclosed quote, so a formatter that wrote while
  // still reading the pattern would leave "1.5" behind in the buffer.
  std::string out = "kept";
  EXPECT_THROW(Number::AppendFormat(out, NumberValue::Of(1.5), "0.0 'open", Culture::Invariant), FormatError);
  EXPECT_EQ(out, "kept");
}

TEST(NumberText, RoundingCarriesAndLongTexts) {
  EXPECT_EQ(Number::ToString(9.995f, "F2"), "10.00");  // seven digits of the single, then half away from zero
  // The carry runs through all the nines and makes the whole part one digit longer; "#" then drops
  // the zero decimal.
  EXPECT_EQ(Number::ToString(99.99995f, "0.#"), "100");
  EXPECT_EQ(Number::ToString(-0.5f, "0"), "-1");
  EXPECT_EQ(Number::ToString(-0.04f, "0.0"), "0.0");  // rounded to zero, the sign goes
  // Rounding turns six whole digits into seven, so the result needs two group marks where the
  // input would have had one. Marks placed before rounding would come out wrong.
  EXPECT_EQ(Number::ToString(999999.5, "#,###0", kWideMarks),
            "1\xE2\x80\xAF"
            "000\xE2\x80\xAF"
            "000");
  EXPECT_EQ(Number::ToString(-1234.5, "N1", kWideMarks),
            "\xE2\x88\x92"
            "1\xE2\x80\xAF"
            "234\xC2\xB7"
            "5");
  // The largest double has 309 whole digits, and this form must write them all instead of going to
  // an exponent.
  EXPECT_EQ(Number::ToString(1.7976931348623157e308, "F0").size(), 309u);
  // A pattern of more parts than the formatter keeps on the stack.
  EXPECT_EQ(Number::ToString(1234567.891, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.0"), "000,000,000,001,234,567.9");
  // The most digits a format can ask for, past any small stack buffer.
  EXPECT_EQ(Number::ToString(0.1, "G99"), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(Number::ToString(-1e300, "G99").substr(0, 24), "-1.000000000000000052504");
  // With 99 digits, the first digit, the point and the other 98 fill 100 characters, so the
  // exponent must begin at exactly that index.
  EXPECT_EQ(Number::ToString(1e300, "G99").substr(100), "E+300");
}

// The per-frame texts (score, accuracy, speed) rewritten into a reserved
// buffer take nothing from the heap.
TEST(NumberText, AppendingIntoAReservedBufferAllocatesNothing) {
  // Reserved before counting starts, and clear() keeps the capacity, so each pass reuses the same
  // block. The size must cover the longest text: the largest double with grouping has 309 digits
  // and 102 marks of up to three bytes, about 615 bytes before decimals and symbols.
  std::string out;
  out.reserve(1024);
  size_t allocations = 0;
  {
    // The counter lives in an inner scope and its result is copied out, so whatever the gtest
    // checks below allocate is not counted.
    engine::testutil::AllocationCounter counter;
    for (const Culture* c : {&Culture::Invariant, &Culture::CommaDecimal, &kWideMarks})
      for (const char* f : kAppendFormats)
        for (const NumberValue& v : kAppendValues) {
          if (v.kind != NumberValue::Kind::Signed && v.kind != NumberValue::Kind::Unsigned &&
              (f[0] == 'D' || f[0] == 'X' || f[0] == 'x'))
            continue;  // those throw, and a thrown error allocates
          out.clear();
          Number::AppendFormat(out, v, f, *c);
        }
    // One more text, long enough to overflow a small stack buffer, is made while counting is on.
    // It stays in the buffer and is compared below, which shows that the calls did write
    // something.
    out.clear();
    Number::AppendFormat(out, NumberValue::Of(0.1), "G99", Culture::Invariant);
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(out, "0.1000000000000000055511151231257827021181583404541015625");
}

TEST_F(TextCulture, CompositeFormats) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Doubled braces stand for one literal brace, so "{{{0}}}" is a brace, the item and a brace.
  // Alignment is applied after formatting: 2.25f becomes "2.3" and is then padded to six places,
  // on the left for a positive width and on the right for a negative one. The texts are built as
  // the table is initialised, before the culture changes further down.
  const Case cases[] = {
      {Format("{0}", 5), "5"},
      {Format("{0} and {1}", "a", true), "a and True"},
      {Format("{1}{0}{1}", false, 'x'), "xFalsex"},
      {Format("{{0}} {{{0}}}", 7), "{0} {7}"},
      {Format("[{0,5}]", 42), "[   42]"},
      {Format("[{0,-5}]", 42), "[42   ]"},
      {Format("[{0,6:0.0}]", 2.25f), "[   2.3]"},
      {Format("{0:00}:{1:00}", 3, 7), "03:07"},
      {Format("x{0:0.0}", 2.5f), "x2.5"},
      {Format("{0}%", 12), "12%"},
      {Format("{0:#,###0}", 1234567.8), "1,234,568"},
      {Format("{0}", 1.0f / 3.0f), "0.3333333"},
      {Format("{0}", 1.0 / 3.0), "0.333333333333333"},
      {Format("Speed:x{0}", 1.5f), "Speed:x1.5"},
      {Format("{5:0.#} MB", 0, 1, 2, 3, 4, 1.5), "1.5 MB"},
      {Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten"},
      {Format("{0:F2}", std::string("text ignores formats")), "text ignores formats"},
      {Format("no items"), "no items"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);

  // One argument is passed, so "{1}" points past the end. The other entries have broken braces,
  // indexes or widths, or an unknown number format, and all of them must raise the same error
  // type.
  for (const char* bad : {"{1}", "{0", "}", "{a}", "{0:Q}", "{-1}", "{0,}", "a { b"})
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;

  // Switched after the table, since Format follows the current culture. FormatWith takes its
  // culture as an argument and must ignore the switch.
  Culture::SetCurrent(Culture::CommaDecimal);
  EXPECT_EQ(Format("{0:0.0}", 1.25), "1,3");
  EXPECT_EQ(FormatWith(Culture::Invariant, "{0:0.0}", 1.25), "1.3");
}

TEST(NumberParse, IntegersAcceptWhiteSpaceAndSignOnly) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // Blanks may surround the number but not split it, and leading zeros are decimal, not octal. One
  // past either integer type's limit must give an empty result and not wrap around, which is why
  // the limits and their neighbours are listed.
  const Case cases[] = {
      {" 42 ", 42},
      {"-7", -7},
      {"+7", 7},
      {"\t12\n", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"4 2", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
      {"1e3", std::nullopt},
      {"-", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Number::TryParseInt(c.text), c.value) << "'" << c.text << "'";
  EXPECT_EQ(Number::TryParseLong("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(Number::TryParseLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(Number::TryParseLong("9223372036854775808"), std::nullopt);
  // Under Any, brackets mean a negative number, and group marks and a fraction of zeros are
  // accepted. "1.5" still fails, because the value is not whole and is not rounded.
  EXPECT_EQ(Number::TryParseInt("(5)", NumberStyle::Any), -5);
  EXPECT_EQ(Number::TryParseInt("1,000.00", NumberStyle::Any), 1000);
  EXPECT_EQ(Number::TryParseInt("1.5", NumberStyle::Any), std::nullopt);
}

TEST(NumberParse, FloatStyles) {
  struct Case {
    const char* text;
    NumberStyle style;
    std::optional<double> value;
  };
  using S = NumberStyle;
  // The style decides what is allowed. Float refuses group marks, a trailing minus and the
  // currency sign; FloatThousands takes group marks but not a leading one; Any also reads the
  // trailing minus, brackets and currency sign. A leading sign must touch the number, so "- 1"
  // fails.
  const Case cases[] = {
      {"1.5", S::Float, 1.5},
      {" -2.5e3 ", S::Float, -2500.0},
      {".5", S::Float, 0.5},
      {"5.", S::Float, 5.0},
      {"1E-2", S::Float, 0.01},
      {"1,000.5", S::Float, std::nullopt},
      {"1,000.5", S::FloatThousands, 1000.5},
      {",5", S::FloatThousands, std::nullopt},
      {"1e", S::Float, std::nullopt},
      {"1.2.3", S::Float, std::nullopt},
      {"", S::Float, std::nullopt},
      {"5-", S::Float, std::nullopt},
      {"5-", S::Any, -5.0},
      {"(5.5)", S::Any, -5.5},
      {"(5.5", S::Any, std::nullopt},
      {"\xC2\xA4"
       "5",
       S::Any, 5.0},
      {"-\xC2\xA4"
       "1,234.5",
       S::Any, -1234.5},
      {"\xC2\xA4"
       "5",
       S::Float, std::nullopt},
      {"+1", S::Float, 1.0},
      {"- 1", S::Float, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Number::TryParseDouble(c.text, c.style), c.value) << "'" << c.text << "'";

  EXPECT_EQ(Number::TryParseFloat("2.8"), 2.8f);
  // The range is that of a single: 1e39 would fit a double but lies past the largest float, about
  // 3.4e38.
  EXPECT_EQ(Number::TryParseFloat("1e39"), std::nullopt);  // overflow fails
  EXPECT_EQ(Number::TryParseFloat("1e-50"), 0.0f);         // underflow reads as zero
  EXPECT_EQ(Number::TryParseDouble("1e309"), std::nullopt);
  EXPECT_TRUE(std::isnan(*Number::TryParseFloat("NaN")));
  EXPECT_EQ(Number::TryParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());

  const Culture& comma = Culture::CommaDecimal;
  EXPECT_EQ(Number::TryParseFloat("1,5", NumberStyle::Float, comma), 1.5f);
  EXPECT_EQ(Number::TryParseFloat("1.234,5", NumberStyle::FloatThousands, comma), 1234.5f);
  // The point is this culture's group mark, and the Float style does not allow grouping.
  EXPECT_EQ(Number::TryParseFloat("1.5", NumberStyle::Float, comma), std::nullopt);
  // The invariant default reads "1,5" as fifteen with grouping, never as one and a half.
  EXPECT_EQ(Number::TryParseFloat("1,5"), 15.0f);
}

TEST_F(TextCulture, MathTextsStayInvariant) {
  Culture::SetCurrent(Culture::CommaDecimal);
  // Points stay points under the comma culture, where a decimal comma would blend with the commas
  // between components. 0.005f is stored slightly below that number, yet it shows as 0.01 because
  // rounding starts from the seven-digit text.
  EXPECT_EQ(MathText::ToString(Vector3(1, -2.345f, 0.005f)), "(1.00, -2.35, 0.01)");
  EXPECT_EQ(MathText::ToString(Vector2(0.5f, 3)), "(0.50, 3.00)");
  EXPECT_EQ(MathText::ToString(Color(1, 0, 0.5f, 1)), "RGBA(1.000, 0.000, 0.500, 1.000)");
  EXPECT_EQ(MathText::ToString(Vector2Int{3, -4}), "(3, -4)");
}
