/*
 * Compares the score line's own number and template writing with the engine's general formatters,
 * which act as the reference. A line is compiled once from a template and the kinds of its values,
 * and Write then appends the filled line to the caller's buffer as often as needed. The tests
 * cover single numbers, whole templates, refused templates and the absence of allocations when the
 * buffer is reused.
 */
#include "core/play/ui/GameUIScoreLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/testing/AllocationCounter.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"

namespace game {
namespace {

using engine::Culture;
using engine::FormatArg;
using Value = GameUIScoreLine::Value;

// Starts from an empty string, so the result holds the appended number and nothing else.
std::string Fast(const Value& v, std::string_view format, const Culture& c) {
  std::string out;
  GameUIScoreLine::AppendNumber(out, v, format, c);
  return out;
}

// The in-place digits must read exactly as the general formatter's, plain
// formats and the others alike, in both cultures.
TEST(GameUIScoreLineTest, NumbersReadAsTheGeneralFormatterWritesThem) {
  // 999 and 1000 stand on either side of the first group separator, and INT_MIN can't be negated
  // within an int.
  const int ints[] = {0, 7, -7, 999, 1000, 1234567, -1234567, INT_MAX, INT_MIN};
  // Among these are negative values that round to zero, ties such as 1.25 and 2.5, a carry into a
  // new digit (99.99995), very small and large magnitudes, and the non-finite values.
  const float floats[] = {0.0f,
                          -0.0f,
                          97.5f,
                          97.53f,
                          99.99995f,
                          100.0f,
                          0.05f,
                          1.25f,
                          1.35f,
                          2.5f,
                          -0.04f,
                          -0.4f,
                          33.333333f,
                          0.00001234f,
                          1e-7f,
                          12345678.0f,
                          1234567.0f,
                          9.95f,
                          0.96f,
                          std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()};
  const char* formats[] = {"",   "0.#", "0.##", "#,###0", "#,##0.00", "00", "#",  ".#",        "0.0",
                           "N0", "F2",  "G",    "0.#%",   "#,#",      "0,", ",0", "0.0;(0.0)", "'x'0"};
  for (const Culture* c : {&Culture::Invariant, &Culture::CommaDecimal})
    for (const char* f : formats) {
      for (int v : ints)
        EXPECT_EQ(Fast(Value::Of(v), f, *c), engine::Number::ToString(v, f, *c)) << v << " as '" << f << "'";
      for (float v : floats)
        EXPECT_EQ(Fast(Value::Of(v), f, *c), engine::Number::ToString(v, f, *c)) << v << " as '" << f << "'";
    }
}

TEST(GameUIScoreLineTest, LinesMatchTheCompositeFormatterAndBadTemplatesAreRefused) {
  const Value::Kind kinds[] = {Value::Kind::Text, Value::Kind::Int, Value::Kind::Float};
  Value score = Value::Of(1234567);
  // The slot is declared Text but the value stays an int with a format, so 1234567 is written as
  // "1,234,567" without a string being built first. The reference gets that finished string.
  score.asText = "#,###0";
  const Value values[] = {score, Value::Of(42), Value::Of(97.25f)};
  const std::vector<FormatArg> args{FormatArg("1,234,567"), FormatArg(42), FormatArg(97.25f)};
  // Doubled braces stand for literal ones, so "{{{1}}}" gives "{42}". A width pads on the left, or
  // on the right when negative: "[   42][42   ]".
  for (const char* templ : {"Score:{0} | Misses:{1} | Accuracy:{2}%", "{{{1}}} {2:0.#} {0:F2}", "[{1,5}][{1,-5}]",
                            "{2:0.00}|{1:D4}|{2:E2}", "no items", ""}) {
    GameUIScoreLine line;
    ASSERT_TRUE(line.Compile(templ, kinds)) << templ;
    // The text already in the buffer must survive, because Write appends and leaves clearing to
    // the caller.
    std::string out = "kept ";
    line.Write(out, values, Culture::Invariant);
    EXPECT_EQ(out, "kept " + engine::FormatArgs(Culture::Invariant, templ, args)) << templ;
  }
  // In order: an index past the three kinds, an item left open, an index that is no number, a lone
  // closing brace, and an integer format on a float. Compile reports each by returning false.
  for (const char* bad : {"{3}", "{1", "{x}", "}", "{2:D}"}) {
    GameUIScoreLine line;
    EXPECT_FALSE(line.Compile(bad, kinds)) << bad;
    EXPECT_FALSE(line.IsCompiled()) << bad;
  }
}

TEST(GameUIScoreLineTest, RewritingTheLineInItsKeptBufferAllocatesNothing) {
  const Value::Kind kinds[] = {Value::Kind::Text, Value::Kind::Int, Value::Kind::Float, Value::Kind::Text,
                               Value::Kind::Float};
  GameUIScoreLine line;
  ASSERT_TRUE(line.Compile("{3} Score:{0} | Misses:{1} | Accuracy:{2}% | Speed:x{4:0.#}", kinds));
  const std::string singer(40, 's');  // past any in-object text
  std::string out;
  // Reserved before counting begins. clear() keeps the capacity, so the 200 rewrites have room
  // without asking for more.
  out.reserve(GameUIScoreLine::kReserve);
  size_t allocations = 0;
  std::string last;
  {
    engine::testutil::AllocationCounter counter;
    for (int hit = 0; hit < 200; ++hit) {
      Value score = Value::Of(hit * 350);
      score.asText = "#,###0";
      const Value values[] = {score, Value::Of(hit / 10), Value::Of(100.0f - static_cast<float>(hit) / 7.0f),
                              Value::Of(std::string_view(singer)), Value::Of(1.0f + static_cast<float>(hit) / 100)};
      out.clear();
      line.Write(out, values, Culture::CommaDecimal);
    }
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u);
  // The last pass has hit = 199: 199 * 350 = 69650, 199 / 10 = 19, 100 - 199 / 7 = 71.57143, and
  // speed 2.99, which "0.#" rounds to 3. This culture groups with a point and uses a comma for
  // decimals.
  EXPECT_EQ(out, singer + " Score:69.650 | Misses:19 | Accuracy:71,57143% | Speed:x3");
}

}  // namespace
}  // namespace game
