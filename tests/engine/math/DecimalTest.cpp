/*
 * Checks a decimal number made of a whole mantissa, a sign and a count of decimals, mostly by its
 * exact text or integer value. Values enter from floats, integers or raw parts, go through
 * arithmetic, and leave as text, rounded or truncated integers. Results that do not fit must throw
 * instead of wrapping or saturating.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Decimal.h"

using engine::Decimal;
using engine::DecimalDivideByZero;
using engine::DecimalOverflow;

// Seven digits are kept first, so 123456789 reads 123456800. Decimals end at the 28th place: 1e-30
// becomes 0, while 2.5e-28 is a tie there and goes to the even digit 2.
TEST(DecimalTest, FloatsKeepSevenSignificantDigitsWithoutTrailingZeros) {
  struct Case {
    float in;
    const char* text;
  };
  for (Case c : {Case{1.4f, "1.4"}, Case{0.1f, "0.1"}, Case{140.0f, "140"}, Case{-50.0f, "-50"},
                 Case{1.0f / 3.0f, "0.3333333"}, Case{123456789.0f, "123456800"}, Case{0.0f, "0"}, Case{1e-30f, "0"},
                 Case{2.5e-28f, "0.0000000000000000000000000002"}})
    EXPECT_EQ(Decimal::FromFloat(c.in).ToString(), c.text) << c.in;
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::quiet_NaN()), DecimalOverflow);
  EXPECT_THROW(Decimal::FromFloat(std::numeric_limits<float>::infinity()), DecimalOverflow);
  EXPECT_THROW(Decimal::FromFloat(1e30f), DecimalOverflow);
}

TEST(DecimalTest, ArithmeticIsExactAndRoundsHalfToEven) {
  const Decimal tenth = Decimal::FromFloat(0.1f), fifth = Decimal::FromFloat(0.2f);
  EXPECT_EQ(tenth + fifth, Decimal::FromFloat(0.3f)) << "no binary rounding";
  EXPECT_EQ((Decimal(1) / Decimal(3)).ToString(), "0.3333333333333333333333333333");
  EXPECT_EQ((Decimal(2) / Decimal(3)).ToString(), "0.6666666666666666666666666667");
  EXPECT_EQ((Decimal(1) / Decimal(4)).ToString(), "0.25");
  EXPECT_EQ((Decimal(7) - Decimal(10)).ToString(), "-3");
  EXPECT_EQ((Decimal::FromFloat(1.5f) * Decimal::FromFloat(-2.25f)).ToString(), "-3.375");
  // A tempo of 500 ms per beat is 120 beats a minute.
  EXPECT_EQ((Decimal(1000) / Decimal::FromFloat(500.0f) * Decimal(60)).RoundToInt64(), 120);
  // A slider of length 140 sliding twice at multiplier 1.4 and twice the speed lasts a beat.
  const Decimal beats =
      Decimal::FromFloat(140.0f) * Decimal(2) / (Decimal::FromFloat(1.4f) * Decimal(100) * Decimal::FromFloat(2.0f));
  // The length works out as 280 / (1.4 * 100 * 2) = 280 / 280 = 1 beat. ToInt64 truncates, so a
  // quotient even slightly below 1 would give 499 here.
  EXPECT_EQ((beats * Decimal::FromFloat(500.0f)).ToInt64(), 500);
  // A product with more than 28 decimals is rounded back to 28.
  const Decimal small = Decimal(1) / Decimal(3);
  EXPECT_EQ((small * small).Scale(), 28);

  struct Round {
    float in;
    int64_t rounded, truncated;
  };
  // Rounding sends ties to the even neighbour, 2.5 to 2 but 3.5 to 4, while truncation cuts
  // towards zero, so -1.9 gives -2 and -1.
  for (Round r : {Round{2.5f, 2, 2}, Round{3.5f, 4, 3}, Round{-2.5f, -2, -2}, Round{-1.9f, -2, -1}, Round{0.49f, 0, 0}})
    EXPECT_EQ(std::make_pair(Decimal::FromFloat(r.in).RoundToInt64(), Decimal::FromFloat(r.in).ToInt64()),
              std::make_pair(r.rounded, r.truncated))
        << r.in;
}

TEST(DecimalTest, CompareByValueAndFailOutsideTheRange) {
  EXPECT_EQ(Decimal::FromParts(10, false, 1), Decimal(1)) << "1.0 equals 1";
  EXPECT_LT(Decimal(-2), Decimal::FromFloat(-1.5f));
  EXPECT_GT(Decimal::FromFloat(0.001f), Decimal(0));
  EXPECT_EQ(Decimal::FromParts(0, true, 3), Decimal(0)) << "no negative zero";
  EXPECT_EQ(Decimal(-7).Abs(), Decimal(7));
  // The lowest int64_t has no positive counterpart in its type, so its magnitude must be held more
  // widely on the way in and out.
  EXPECT_EQ(Decimal(std::numeric_limits<int64_t>::min()).ToInt64(), std::numeric_limits<int64_t>::min());

  const Decimal max = Decimal::FromParts(Decimal::kMaxMantissa, false, 0);
  EXPECT_THROW(max + Decimal(1), DecimalOverflow);
  EXPECT_THROW(max * Decimal(2), DecimalOverflow);
  EXPECT_THROW(max / Decimal::FromFloat(0.5f), DecimalOverflow);
  EXPECT_THROW(Decimal(1) / Decimal(0), DecimalDivideByZero);
  EXPECT_THROW(max.ToInt64(), DecimalOverflow);
  EXPECT_THROW(Decimal(int64_t{1} << 40).ToInt32(), DecimalOverflow);
  EXPECT_THROW(Decimal::FromParts(1, false, 29), DecimalOverflow);
  // Large values with decimals lose digits, not range.
  EXPECT_EQ((max / Decimal(10)).Scale(), 1);
  EXPECT_NEAR((Decimal::FromFloat(2.5f) * Decimal(4)).ToDouble(), 10.0, 1e-12);
}
