/*
 * Pins time spans, calendar arithmetic, zone conversion, and the writing and reading of date text.
 * Tests that depend on the current time, the local offset or the current culture run on a fixture
 * that freezes the clock and puts everything back afterwards; the rest work on plain values.
 * Writing and exact reading share one table, so a format is checked in both directions, while the
 * lenient reader has its own tables of accepted and refused text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"

using namespace engine;

namespace engine {
// gtest finds this by argument-dependent lookup, so it has to sit in the namespace of DateTime.
// Failed comparisons then show all seven fraction digits and the zone, which a shorter format
// would hide.
void PrintTo(const DateTime& d, std::ostream* os) { *os << d.ToString("o", Culture::Invariant); }
}  // namespace engine

namespace {
// Frozen clock at 2026-12-30 08:00 UTC with local time seven hours ahead.
class DateTest : public ::testing::Test {
 protected:
  // Local time is therefore 15:00 on 30 December 2026. Expectations for Now, Today and time-only
  // text are built on these values, so changing either one breaks them.
  void SetUp() override {
    Clock::SetFakeUtcNow(DateTime(2026, 12, 30, 8, 0, 0, DateTimeKind::Utc));
    Clock::SetLocalOffset(TimeSpan(7, 0, 0));
  }
  // Clock and culture are static state that outlives a test, so anything left set here would reach
  // the tests that run next.
  void TearDown() override {
    Clock::Reset();
    Culture::SetCurrent(Culture::Invariant);
  }
};

// The kind defaults to Unspecified, which zone conversion treats differently from Utc and Local,
// so a test about zones must pass it. Bad fields throw from the constructor, which the calendar
// tests rely on.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0,
            DateTimeKind k = DateTimeKind::Unspecified) {
  return DateTime(y, mo, d, h, mi, s, ms, k);
}
}  // namespace

TEST(TimeSpan, ComponentsCutTowardZeroAndTotalsKeepFractions) {
  // Five arguments run from days to milliseconds; with three, the first is hours. Each component
  // of a negative span carries the sign. Flooring instead would give -2 days and a positive
  // remainder.
  TimeSpan neg = -TimeSpan(1, 2, 3, 4, 5);
  EXPECT_EQ(neg.Days(), -1);
  EXPECT_EQ(neg.Hours(), -2);
  EXPECT_EQ(neg.Minutes(), -3);
  EXPECT_EQ(neg.Seconds(), -4);
  EXPECT_EQ(neg.Milliseconds(), -5);
  EXPECT_EQ(neg.ToString(), "-1.02:03:04.0050000");

  struct Case {
    TimeSpan span;
    int days, hours, minutes;
    double totalHours;
  };
  // 1.99 hours is 1 hour and 59.4 minutes, so Minutes cuts to 59. The span one tick short of a day
  // must stay at 23:59 and not round up to a day, and its total differs from 24 by far less than
  // the 1e-9 tolerance used below.
  const Case cases[] = {
      {TimeSpan::FromHours(1.99), 0, 1, 59, 1.99},
      {TimeSpan::FromDays(2.75), 2, 18, 0, 66.0},
      {TimeSpan(0, 90, 0), 0, 1, 30, 1.5},
      {TimeSpan::FromTicks(TimeSpan::TicksPerDay - 1), 0, 23, 59, 24.0 - 1e-10},
      {TimeSpan::FromMinutes(-30), 0, 0, -30, -0.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_NEAR(c.span.TotalHours(), c.totalHours, 1e-9);
  }
  EXPECT_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  // The factory rounds to whole milliseconds, halves away from zero, before it makes ticks: 2.5
  // becomes 3 and -2.5 becomes -3.
  EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).ticks, 3 * TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).ticks, -3 * TimeSpan::TicksPerMillisecond);
  // Two kinds of failure are kept apart: NaN is an invalid argument, while a result beyond the
  // tick range is an overflow, whether it comes from a factory or from addition.
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
}

TEST(TimeSpan, TextForms) {
  EXPECT_EQ(TimeSpan().ToString(), "00:00:00");
  EXPECT_EQ(TimeSpan(1, 2, 3).ToString(), "01:02:03");
  EXPECT_EQ(TimeSpan(3, 4, 5, 6, 7).ToString(), "3.04:05:06.0070000");
  // Hours past 23 carry into days, so 26 hours is written as one day and two hours.
  EXPECT_EQ(TimeSpan(26, 0, 0).ToString(), "1.02:00:00");
  // A colon in a custom span format must be escaped or quoted. The bare "hh:mm" further down
  // throws for that reason.
  EXPECT_EQ(TimeSpan(1, 2, 3).ToString("hh\\:mm\\:ss"), "01:02:03");
  EXPECT_EQ(TimeSpan(0, 5, 7).ToString("m':'ss"), "5:07");
  // The short form leaves days and hours unpadded, pads minutes and seconds to two digits, and
  // drops trailing zeros of the fraction, so 500 ms becomes ".5".
  EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString("g"), "1:2:03:04.5");
  EXPECT_THROW(TimeSpan(1, 2, 3).ToString("hh:mm"), FormatError);
  EXPECT_EQ(Format("{0}", TimeSpan(0, 1, 0)), "00:01:00");

  EXPECT_EQ(TimeSpan::TryParse("1.02:03:04"), TimeSpan(1, 2, 3, 4));
  EXPECT_EQ(TimeSpan::TryParse(" -00:00:01 "), TimeSpan(0, 0, -1));
  EXPECT_EQ(TimeSpan::TryParse("01:02:03.5"), TimeSpan(0, 1, 2, 3, 500));
  // A lone number counts days, although text of three parts starts with hours.
  EXPECT_EQ(TimeSpan::TryParse("3"), TimeSpan(3, 0, 0, 0));
  // Reading does not carry as the constructor does: 25 hours or 60 minutes fail. Days are set off
  // by a dot, so four parts joined by colons fail too, as does a fraction straight after the
  // minutes.
  for (const char* bad : {"", "25:00", "1:60", "a:b", "1:2:3:4", "01:02.5"})
    EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
}

TEST(DateTimeCalendar, FieldsRoundTripOverEveryDayOfTwoCenturies) {
  // Ticks divided by the ticks of a day give a day number counted from 1 January of year 1. The
  // range takes in 1900 and 2100, which are not leap years, and 2000, which is. ASSERT stops at
  // the first wrong day instead of reporting thousands that follow from it.
  int64_t start = At(1899, 12, 25).ticks / TimeSpan::TicksPerDay;
  int64_t end = At(2101, 1, 5).ticks / TimeSpan::TicksPerDay;
  for (int64_t day = start; day <= end; ++day) {
    DateTime d(day * TimeSpan::TicksPerDay);
    ASSERT_EQ(At(d.Year(), d.Month(), d.Day()).ticks, d.ticks) << day;
  }
  EXPECT_EQ(At(2026, 12, 30).DayOfWeek(), DayOfWeek::Wednesday);
  EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue.Millisecond(), 999);
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_THROW(At(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(At(2023, 1, 1, 24), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST(DateTimeCalendar, ArithmeticAndBounds) {
  DateTime d = At(2026, 12, 31, 23, 30, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(d.AddHours(1), At(2027, 1, 1, 0, 30));
  EXPECT_EQ(d.AddHours(1).kind, DateTimeKind::Utc);
  EXPECT_EQ(d.AddDays(-365).Year(), 2025);
  EXPECT_EQ(d.AddSeconds(0.0015).Millisecond(), 2);  // rounded to the millisecond
  // Month and year steps clamp the day to the length of the target month. 31 January 2024 plus one
  // month is 29 February, and 31 March 2024 less thirteen months is 28 February 2023.
  EXPECT_EQ(At(2024, 1, 31).AddMonths(1), At(2024, 2, 29));
  EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
  EXPECT_EQ(At(2024, 3, 31).AddMonths(-13), At(2023, 2, 28));
  EXPECT_EQ(At(2027, 1, 1) - At(2026, 12, 30, 12), TimeSpan(1, 12, 0, 0));
  EXPECT_EQ(At(2026, 1, 1) + TimeSpan::FromDays(1), At(2026, 1, 2));
  EXPECT_LT(At(2026, 1, 1), At(2026, 1, 2));
  // Equality ignores the kind, so a comparison of dates proves nothing about it. Tests that care
  // check the kind in a separate expectation.
  EXPECT_EQ(At(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), At(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(At(2026, 5, 6, 7, 8, 9).Date(), At(2026, 5, 6));
  EXPECT_EQ(At(2026, 5, 6, 7, 8, 9).TimeOfDay(), TimeSpan(7, 8, 9));
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1000), At(1970, 1, 1, 0, 0, 1));
  EXPECT_EQ(At(1970, 1, 2).ToUnixTimeMilliseconds(), 86400000);
  // 5000 ticks are half a millisecond, so this moment lies 999.5 ms before the epoch. Cutting
  // toward zero would give -999; the expected value is the earlier millisecond.
  EXPECT_EQ(At(1969, 12, 31, 23, 59, 59).AddTicks(5000).ToUnixTimeMilliseconds(), -1000);
}

TEST_F(DateTest, ClockAndZoneConversion) {
  DateTime now = DateTime::Now();
  EXPECT_EQ(now.kind, DateTimeKind::Local);
  EXPECT_EQ(now, At(2026, 12, 30, 15));
  EXPECT_EQ(DateTime::UtcNow(), At(2026, 12, 30, 8));
  EXPECT_EQ(DateTime::UtcNow().kind, DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Today(), At(2026, 12, 30));
  // Ten hours on, it is 01:00 on the 31st in local time but still 18:00 on the 30th in UTC, so
  // this fails if Today follows the UTC date.
  Clock::Advance(TimeSpan::FromHours(10));
  EXPECT_EQ(DateTime::Today(), At(2026, 12, 31));

  DateTime utc = At(2026, 6, 1, 20, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToLocalTime(), At(2026, 6, 2, 3));
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime().ToLocalTime(), At(2026, 6, 2, 3));     // local stays local
  EXPECT_EQ(At(2026, 6, 1).ToLocalTime(), At(2026, 6, 1, 7));        // unspecified reads as UTC
  EXPECT_EQ(At(2026, 6, 1).ToUniversalTime(), At(2026, 5, 31, 17));  // and as local the other way
  // Conversions near the ends clamp instead of failing.
  EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue);
  EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
}

TEST_F(DateTest, ExactFormatsWriteAndReadBack) {
  struct Case {
    DateTime value;
    const char* format;
    const char* text;
  };
  // In the twelve-hour rows midnight is written as 12 AM and half past noon as 12:30 PM. The
  // "+07:00" of the Local row comes from the fixture's offset, not from the value.
  const Case cases[] = {
      {At(2026, 12, 30, 13, 5, 9), "MM/dd/yyyy hh:mm:sstt", "12/30/2026 01:05:09PM"},
      {At(2026, 1, 2, 0, 0, 0), "MM/dd/yyyy hh:mm:sstt", "01/02/2026 12:00:00AM"},
      {At(2026, 1, 2, 12, 30, 0), "MM/dd/yyyy hh:mm:sstt", "01/02/2026 12:30:00PM"},
      {At(2026, 12, 30, 13, 5), "MM/dd/yyyy HH:mm", "12/30/2026 13:05"},
      {DateTime::MinValue, "MM/dd/yyyy HH:mm", "01/01/0001 00:00"},
      {At(2026, 12, 30, 13, 5, 9), "dd/MM/yyyy HH:mm:ss", "30/12/2026 13:05:09"},
      {At(2026, 3, 4), "yyyy/MM/dd", "2026/03/04"},
      {At(2026, 12, 30, 13, 5, 9), "yyyy-MM-ddTHH:mm:ss", "2026-12-30T13:05:09"},
      {At(2026, 12, 30, 1, 5, 0), "M/d/yyyy h:mm tt", "12/30/2026 1:05 AM"},
      {At(2026, 2, 3, 4, 5, 6, 7), "yy-M-d H:m:s.fff", "26-2-3 4:5:6.007"},
      {At(2026, 12, 30), "ddd, dd MMM yyyy", "Wed, 30 Dec 2026"},
      {At(2026, 12, 30), "dddd d MMMM", "Wednesday 30 December"},
      {At(2026, 12, 30), "'Day' d", "Day 30"},
      {At(2026, 12, 30, 13, 5, 9, 7, DateTimeKind::Utc), "o", "2026-12-30T13:05:09.0070000Z"},
      {At(2026, 12, 30, 13, 5, 9, 0, DateTimeKind::Local), "o", "2026-12-30T13:05:09.0000000+07:00"},
      {At(2026, 12, 30, 13, 5, 9), "o", "2026-12-30T13:05:09.0000000"},
      {At(2026, 12, 30, 13, 5, 9), "s", "2026-12-30T13:05:09"},
      {At(2026, 12, 30, 13, 5, 9), "d", "12/30/2026"},
      {At(2026, 12, 30, 13, 5, 9), "G", "12/30/2026 13:05:09"},
      {At(2026, 12, 30, 13, 5, 9), "g", "12/30/2026 13:05"},
      {At(2026, 12, 30, 13, 5, 9), "T", "13:05:09"},
      {At(2026, 3, 4), "yyyy年MM月dd日", "2026年03月04日"},
      {At(2026, 3, 4, 9, 5), "MM月dd日HH:mm", "03月04日09:05"},
      {At(2026, 3, 4, 9, 5), "M月d日H:mm", "3月4日9:05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.ToString(c.format, Culture::Invariant), c.text) << c.format;
    // RoundtripKind keeps the zone found in the text. Under the default styles a "Z" is converted
    // to local time, which would bring that row back seven hours later and fail the comparison
    // below.
    auto back = DateTime::TryParseExact(c.text, c.format, Culture::Invariant, DateTimeStyles::RoundtripKind);
    // This has to be an ASSERT, because the result is dereferenced below.
    ASSERT_TRUE(back) << c.text << " as " << c.format;
    // Formats that drop fields read back with defaults; the rest must round-trip.
    static const std::set<std::string> lossy{"'Day' d",       "d",         "g", "T", "ddd, dd MMM yyyy", "dddd d MMMM",
                                             "MM月dd日HH:mm", "M月d日H:mm"};
    // The set is keyed by format, so it exempts all rows that share one. "MM/dd/yyyy HH:mm" can
    // stay out because its rows have zero seconds; a row with seconds under that format would fail
    // here.
    if (!lossy.count(c.format)) {
      EXPECT_EQ(*back, c.value) << c.text;
    }
  }
  // Seconds without a fraction drop the point with "F".
  EXPECT_EQ(At(2026, 1, 1, 0, 0, 9).ToString("ss.FFF", Culture::Invariant), "09");
  EXPECT_EQ(At(2026, 12, 30, 13, 5, 9).ToString(), "12/30/2026 13:05:09");
  EXPECT_EQ(Format("{0:yyyy/MM/dd}", At(2026, 3, 4)), "2026/03/04");
  // A single letter is looked up as a standard format, and an unknown one throws. Longer text is a
  // custom pattern, where an unclosed quote throws as well.
  EXPECT_THROW(At(2026, 1, 1).ToString("Q"), FormatError);
  EXPECT_THROW(At(2026, 1, 1).ToString("yyyy 'open"), FormatError);
  // AM/PM reads in any case.
  EXPECT_EQ(DateTime::TryParseExact("12/30/2026 01:05:09pm", "MM/dd/yyyy hh:mm:sstt"), At(2026, 12, 30, 13, 5, 9));
}

TEST_F(DateTest, CultureDatesAndSeparatorHazard) {
  const Culture& comma = Culture::CommaDecimal;
  DateTime d = At(2026, 12, 30, 13, 5, 9);
  EXPECT_EQ(d.ToString("d", comma), "30.12.2026");
  EXPECT_EQ(d.ToString("G", comma), "30.12.2026 13:05:09");
  // "/" is the culture's date separator, so storage formats must name the invariant culture.
  EXPECT_EQ(d.ToString("MM/dd/yyyy", comma), "12.30.2026");
  // The slash in the format matches this culture's dot, so text written with slashes no longer
  // fits.
  EXPECT_FALSE(DateTime::TryParseExact("12/30/2026", "MM/dd/yyyy", comma));
  EXPECT_EQ(DateTime::TryParseExact("30.12.2026", "d", comma), At(2026, 12, 30));
  // From here a ToString() without a culture writes dots, while the call that names the invariant
  // culture is unaffected. The fixture's TearDown undoes the switch.
  Culture::SetCurrent(comma);
  EXPECT_EQ(d.ToString(), "30.12.2026 13:05:09");
  EXPECT_EQ(d.ToString("MM/dd/yyyy HH:mm", Culture::Invariant), "12/30/2026 13:05");
}

TEST_F(DateTest, ExactReadsFailWithoutThrowing) {
  struct Case {
    const char* text;
    const char* format;
  };
  // Exact reading forgives nothing by default: one hour digit where "HH" wants two, hour 13 under
  // "hh", a trailing blank or a two-digit year each fail. The row with format "Q" has good text
  // and a bad format; reading returns an empty result where writing throws.
  const Case cases[] = {
      {"13/30/2026 01:05:09PM", "MM/dd/yyyy hh:mm:sstt"},
      {"02/30/2026 10:00", "MM/dd/yyyy HH:mm"},
      {"12/30/2026 1:05", "MM/dd/yyyy HH:mm"},
      {"12/30/2026 13:05:09PM", "MM/dd/yyyy hh:mm:sstt"},
      {"", "MM/dd/yyyy HH:mm"},
      {"12/30/2026 10:00 ", "MM/dd/yyyy HH:mm"},
      {"12-30-2026 10:00", "MM/dd/yyyy HH:mm"},
      {"12/30/26 10:00", "MM/dd/yyyy HH:mm"},
      {"12/30/2026 10:00XM", "MM/dd/yyyy hh:mmtt"},
      {"30/12/2026 24:00:00", "dd/MM/yyyy HH:mm:ss"},
      {"2026/12/30", "Q"},
      {"00/10/2026 10:00", "MM/dd/yyyy HH:mm"},
      {"123456789012", "yyyyyyyyyyyy"},
  };
  for (const Case& c : cases) EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format)) << c.text;
  EXPECT_EQ(DateTime::TryParseExact(" 12/30/2026 10:00 ", "MM/dd/yyyy HH:mm", Culture::Invariant,
                                    DateTimeStyles::AllowWhiteSpaces),
            At(2026, 12, 30, 10));
  // One fitting format in the list is enough: "yyyy" cannot take this text, but the second format
  // can.
  EXPECT_EQ(DateTime::TryParseExact("12/30/2026 10:00", std::vector<std::string>{"yyyy", "MM/dd/yyyy HH:mm"}),
            At(2026, 12, 30, 10));
  // A time-only format takes today's local date.
  EXPECT_EQ(DateTime::TryParseExact("10:15", "HH:mm"), At(2026, 12, 30, 10, 15));
}

TEST_F(DateTest, ZonesConvertToLocalUnlessAskedOtherwise) {
  auto local = DateTime::TryParseExact("2026-12-30T10:00:00Z", "yyyy-MM-ddTHH:mm:ssK");
  ASSERT_TRUE(local);
  // 10:00 UTC plus the fixture's seven hours gives 17:00, and the result is marked as local.
  EXPECT_EQ(*local, At(2026, 12, 30, 17));
  EXPECT_EQ(local->kind, DateTimeKind::Local);
  auto kept = DateTime::TryParseExact("2026-12-30T10:00:00Z", "yyyy-MM-ddTHH:mm:ssK", Culture::Invariant,
                                      DateTimeStyles::RoundtripKind);
  EXPECT_EQ(kept->kind, DateTimeKind::Utc);
  EXPECT_EQ(*kept, At(2026, 12, 30, 10));
  // The text names no zone. AssumeUniversal reads it as UTC and AdjustToUniversal keeps the result
  // in UTC, so 10:00 stays 10:00 instead of moving to 17:00.
  auto adjusted = DateTime::TryParseExact("12/30/2026 10:00", "MM/dd/yyyy HH:mm", Culture::Invariant,
                                          DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal);
  EXPECT_EQ(adjusted->kind, DateTimeKind::Utc);
  EXPECT_EQ(*adjusted, At(2026, 12, 30, 10));
  // The extra 1234 ticks lie below one millisecond, so equal ticks at the end show that all seven
  // fraction digits are written and read back.
  DateTime stamp = At(2026, 12, 30, 13, 5, 9, 7, DateTimeKind::Utc).AddTicks(1234);
  auto again = DateTime::TryParseExact(stamp.ToString("o"), "o", Culture::Invariant, DateTimeStyles::RoundtripKind);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ticks, stamp.ticks);
  EXPECT_EQ(again->kind, DateTimeKind::Utc);
}

TEST_F(DateTest, LenientParse) {
  struct Case {
    const char* text;
    DateTime value;
    DateTimeKind kind;
  };
  const auto U = DateTimeKind::Unspecified, L = DateTimeKind::Local;
  // Text that names a zone comes back as local time; text without one keeps its clock reading and
  // stays Unspecified. For example, 10:00+02:00 is 08:00 UTC and so 15:00 local. In "1/2/2026" the
  // month comes first, and "10:30" takes its date from the frozen clock.
  const Case cases[] = {
      {"12/30/2026", At(2026, 12, 30), U},
      {"12/30/2026 10:05:09 PM", At(2026, 12, 30, 22, 5, 9), U},
      {"1/2/2026 9:05", At(2026, 1, 2, 9, 5), U},
      {"12/30/2026 12:00:00AM", At(2026, 12, 30), U},
      {"2026-12-30T10:00:00Z", At(2026, 12, 30, 17), L},
      {"2026-12-30T10:00:00.5Z", At(2026, 12, 30, 17, 0, 0, 500), L},
      {"2026-12-30 10:00:00+02:00", At(2026, 12, 30, 15), L},
      {"2026/12/30", At(2026, 12, 30), U},
      {"Dec 30, 2026", At(2026, 12, 30), U},
      {"30 December 2026 14:00", At(2026, 12, 30, 14), U},
      {"Wednesday, 30 December 2026", At(2026, 12, 30), U},
      {"10:30", At(2026, 12, 30, 10, 30), U},
      {"  12/30/2026  ", At(2026, 12, 30), U},
      {"Wed, 30 Dec 2026 10:00:00 GMT", At(2026, 12, 30, 17), L},
  };
  for (const Case& c : cases) {
    auto d = DateTime::TryParse(c.text);
    ASSERT_TRUE(d) << c.text;
    EXPECT_EQ(*d, c.value) << c.text;
    EXPECT_EQ(d->kind, c.kind) << c.text;
  }
  // Readable pieces are not enough to make a date: a lone "12", a lone "PM", a second "PM" or a
  // fourth date number is refused, just like values out of range.
  for (const char* bad : {"", "abc", "13/45/2026", "12/30/2026 25:00", "2026-02-30", "12/30/2026 10:00 XM", "1/2/3/4",
                          "12/30/2026 10:00 PM PM", "99999/1/1", "12", "PM"})
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  // Failure turns into MinValue here instead of an empty result.
  EXPECT_EQ(DateTime::ParseOrMin("garbage"), DateTime::MinValue);
  EXPECT_EQ(DateTime::TryParse("30.12.2026 14:00", Culture::CommaDecimal), At(2026, 12, 30, 14));
  // Short text of the culture reads back through the lenient parse.
  DateTime d = At(2026, 7, 8, 9, 10, 11);
  // Day and month are both below 13 in this value, so an order mix-up would not fail to parse but
  // would give 7 August. Its milliseconds are zero because the short text does not carry them.
  EXPECT_EQ(DateTime::TryParse(d.ToString()), d);
  EXPECT_EQ(DateTime::TryParse(d.ToString("G", Culture::CommaDecimal), Culture::CommaDecimal), d);
}
