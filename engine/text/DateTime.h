#pragma once
// Calendar dates in 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian).
// Local time is UTC plus the clock's configured offset, so tests repeat.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum class DateTimeStyles : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 1 | 2 | 4,
  AdjustToUniversal = 16,
  AssumeLocal = 32,
  AssumeUniversal = 64,
  RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(DateTimeStyles s, DateTimeStyles f) {
  return (static_cast<uint32_t>(s) & static_cast<uint32_t>(f)) != 0;
}

struct DateTime {
  static constexpr int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621355968000000000;

  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;

  constexpr DateTime() = default;
  // Throws std::out_of_range outside MinValue..MaxValue.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for an invalid date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
      : DateTime(year, month, day, hour, minute, second, 0, kind) {}

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static DateTime Now();     // local kind
  static DateTime UtcNow();  // UTC kind
  static DateTime Today();   // local date at midnight
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
  static DateTime FromUnixTimeMilliseconds(int64_t ms);
  int64_t ToUnixTimeMilliseconds() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static DateTime SpecifyKind(DateTime d, DateTimeKind k) { return DateTime(d.ticks, k); }

  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }

  // All throw std::out_of_range when the result leaves the calendar. The
  // fractional ones round to the nearest millisecond.
  DateTime AddTicks(int64_t t) const;
  DateTime Add(TimeSpan t) const { return AddTicks(t.ticks); }
  DateTime Subtract(TimeSpan t) const;
  DateTime AddMilliseconds(double v) const;
  DateTime AddSeconds(double v) const;
  DateTime AddMinutes(double v) const;
  DateTime AddHours(double v) const;
  DateTime AddDays(double v) const;
  DateTime AddMonths(int months) const;  // the day is cut to the month's length
  DateTime AddYears(int years) const;

  // Converts with the clock's local offset; results clamp to the calendar.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Ticks decide; the kind does not take part, as on the platform.
  bool operator==(const DateTime& o) const { return ticks == o.ticks; }
  std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
  DateTime operator+(TimeSpan t) const { return AddTicks(t.ticks); }
  DateTime operator-(TimeSpan t) const { return Subtract(t); }

  // General date with long time in the current culture ("MM/dd/yyyy HH:mm:ss").
  std::string ToString() const;
  // Standard ("d", "G", "o", "s", "u", ...) or custom patterns; throws FormatError.
  std::string ToString(std::string_view format, const Culture& culture = Culture::Current()) const;

  // Exact reads never throw: a mismatch is an empty result.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               const Culture& culture = Culture::Invariant,
                                               DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParseExact(std::string_view text, const std::vector<std::string>& formats,
                                               const Culture& culture = Culture::Invariant,
                                               DateTimeStyles styles = DateTimeStyles::None);
  // Lenient read of the usual date and time shapes (ISO, the culture's short
  // date order, "yyyy/MM/dd", month names, 12- or 24-hour time, "Z" or an
  // offset, which converts to local time). Never throws.
  static std::optional<DateTime> TryParse(std::string_view text, const Culture& culture = Culture::Invariant,
                                          DateTimeStyles styles = DateTimeStyles::None);
  // Same, giving MinValue on failure.
  static DateTime ParseOrMin(std::string_view text, const Culture& culture = Culture::Invariant);
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue = [] {
  DateTime d;
  d.ticks = DateTime::MaxTicks;
  return d;
}();

// Source of "now" for DateTime; tests freeze it and fix the local offset.
class Clock {
 public:
  static DateTime UtcNow();
  static TimeSpan LocalOffset();
  static void SetFakeUtcNow(DateTime utc);  // frozen until advanced or reset
  static void Advance(TimeSpan by);         // moves the frozen time
  static void SetLocalOffset(TimeSpan offset);
  static bool IsFake();
  // Back to the system clock and the system's offset.
  static void Reset();
};

}  // namespace engine
