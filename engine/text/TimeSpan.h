#pragma once
// A signed duration in 100 ns ticks. Component getters cut toward zero.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

struct TimeSpan {
  static constexpr int64_t TicksPerMillisecond = 10000;
  static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
  static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  int64_t ticks = 0;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t t) : ticks(t) {}
  // Components may be out of their usual range (90 minutes); throws std::overflow_error past the limits.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  static constexpr TimeSpan FromTicks(int64_t t) { return TimeSpan(t); }
  // Rounded to the nearest millisecond (half away from zero); NaN throws
  // std::invalid_argument and values past the range std::overflow_error.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

  TimeSpan Duration() const;  // absolute value; throws std::overflow_error for MinValue
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan o) const;
  TimeSpan operator-(TimeSpan o) const;
  TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;
  // "c" (default form), "g" (short), "G" (long) or a custom pattern of
  // d, h, m, s, f, F and quoted or escaped literals; FormatError otherwise.
  std::string ToString(std::string_view format, const Culture& culture = Culture::Invariant) const;
  // Reads "[-][d.]h:mm[:ss[.fffffff]]" or a whole number of days, with white space around.
  static std::optional<TimeSpan> TryParse(std::string_view text);
};

}  // namespace engine
