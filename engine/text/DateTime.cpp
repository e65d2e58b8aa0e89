/*
 * Converts between tick counts and calendar fields, does date arithmetic and supplies the current
 * time. Sums that could leave int64_t are made in 128 bits and range-checked before they are
 * narrowed. Now and Today go through Clock, whose one ClockState holds the optional frozen time
 * and the local offset; ToLocalTime and ToUniversalTime use the same offset.
 */
#include "engine/text/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {
// Days before each month, with the year's total as the last entry, so days[m] - days[m - 1] is the
// length of month m: 59 - 31 = 28 for February.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400 = 146097, kDaysPer100 = 36524, kDaysPer4 = 1461;

int64_t DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("year or month out of range");
  const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("day out of range");
  int y = year - 1;
  // The y finished years hold y/4 - y/100 + y/400 leap days. For 1970-01-01, y is 1969 and n is
  // 718685 + 492 - 19 + 4 = 719162, the day of UnixEpochTicks.
  int64_t n = static_cast<int64_t>(y) * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::TicksPerDay;
}

// Year, month and day of a tick count.
void Split(int64_t ticks, int& year, int& month, int& day, int& dayOfYear) {
  int n = static_cast<int>(ticks / TimeSpan::TicksPerDay);
  int y400 = n / kDaysPer400;
  n -= y400 * kDaysPer400;
  int y100 = n / kDaysPer100;
  // The last day of a 400-year cycle, day 146096, divides to 4 although the centuries run from 0
  // to 3; without the clamp it would fall into the next cycle.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100;
  int y4 = n / kDaysPer4;
  n -= y4 * kDaysPer4;
  int y1 = n / 365;
  // The same for day 1460 of a four-year block, 31 December of a leap year: 1460 / 365 is 4.
  if (y1 == 4) y1 = 3;
  year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * 365;
  dayOfYear = n + 1;
  // The fourth year of a block is leap, except in block 24, which ends in a century year; that one
  // is leap only in the cycle's last century, so 2000 but not 1900.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32, more than a month's length, never guesses too far, so the loop only steps
  // forward. Day 59 of a common year starts at month 2 and moves to 3, giving 1 March.
  int m = (n >> 5) + 1;
  while (n >= days[m]) ++m;
  month = m;
  day = n - days[m - 1] + 1;
}

// Takes 128 bits so that callers can test a sum before narrowing it.
void CheckTicks(__int128 t) {
  if (t < 0 || t > DateTime::MaxTicks) throw std::out_of_range("date is outside the calendar");
}

// The offset in force at this moment. It is applied to all dates alike, also to those in another
// season.
TimeSpan SystemOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

struct ClockState {
  bool fake = false;
  DateTime fakeUtc;
  TimeSpan offset = SystemOffset();
};
ClockState& State() {
  static ClockState s;
  return s;
}
}  // namespace

DateTime::DateTime(int64_t t, DateTimeKind k) : ticks(t), kind(k) { CheckTicks(t); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind k)
    : kind(k) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::out_of_range("time of day out of range");
  ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
          second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return Clock::UtcNow(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixTimeMilliseconds(int64_t ms) {
  __int128 t = static_cast<__int128>(ms) * TimeSpan::TicksPerMillisecond + UnixEpochTicks;
  CheckTicks(t);
  return DateTime(static_cast<int64_t>(t), DateTimeKind::Utc);
}

// One tick before 1970 gives -((1 + 9999) / 10000) = -1, where plain division would give 0.
int64_t DateTime::ToUnixTimeMilliseconds() const {
  int64_t d = ticks - UnixEpochTicks;
  // floor division so times before 1970 round down, as the platform does
  return d >= 0 ? d / TimeSpan::TicksPerMillisecond
                : -((-d + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind); }

int DateTime::Year() const {
  int y, m, d, doy;
  Split(ticks, y, m, d, doy);
  return y;
}
int DateTime::Month() const {
  int y, m, d, doy;
  Split(ticks, y, m, d, doy);
  return m;
}
int DateTime::Day() const {
  int y, m, d, doy;
  Split(ticks, y, m, d, doy);
  return d;
}
int DateTime::DayOfYear() const {
  int y, m, d, doy;
  Split(ticks, y, m, d, doy);
  return doy;
}
engine::DayOfWeek DateTime::DayOfWeek() const {
  // Day 0, 0001-01-01, is a Monday, hence the + 1 with Sunday as 0.
  return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t t) const {
  __int128 r = static_cast<__int128>(ticks) + t;
  CheckTicks(r);
  return DateTime(static_cast<int64_t>(r), kind);
}

DateTime DateTime::Subtract(TimeSpan t) const {
  __int128 r = static_cast<__int128>(ticks) - t.ticks;
  CheckTicks(r);
  return DateTime(static_cast<int64_t>(r), kind);
}

namespace {
// Rounds half away from zero: 1.0006 seconds becomes 1000.6 + 0.5, cut to 1001. The limit is the
// calendar's length in milliseconds, so neither the cast nor the callers' multiplication to ticks
// overflows.
int64_t RoundedMillis(double value, double scale) {
  if (std::isnan(value)) throw std::out_of_range("NaN is not a time");
  double ms = value * scale + (value >= 0 ? 0.5 : -0.5);
  if (ms <= -315537897600000.0 || ms >= 315537897600000.0) throw std::out_of_range("date is outside the calendar");
  return static_cast<int64_t>(ms);
}
}  // namespace

DateTime DateTime::AddMilliseconds(double v) const {
  return AddTicks(RoundedMillis(v, 1) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double v) const {
  return AddTicks(RoundedMillis(v, 1000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double v) const {
  return AddTicks(RoundedMillis(v, 60000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddHours(double v) const {
  return AddTicks(RoundedMillis(v, 3600000) * TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddDays(double v) const {
  return AddTicks(RoundedMillis(v, 86400000) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("months out of range");
  int y, m, d, doy;
  Split(ticks, y, m, d, doy);
  // Counting in months carries over year ends: 2023-11 plus 3 is 24276 + 10 + 3 = 24289, year 2024
  // and month 2. A negative total leaves ny below 1 and throws before nm is used.
  int total = y * 12 + (m - 1) + months;
  int ny = total / 12, nm = total % 12 + 1;
  if (ny < 1 || ny > 9999) throw std::out_of_range("date is outside the calendar");
  int nd = std::min(d, DaysInMonth(ny, nm));
  return DateTime(DateToTicks(ny, nm, nd) + ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::AddYears(int years) const {
  // Keeps years * 12 inside the range AddMonths accepts.
  if (years < -10000 || years > 10000) throw std::out_of_range("years out of range");
  return AddMonths(years * 12);
}

// An unspecified kind is taken as UTC here, but as local time in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
  if (kind == DateTimeKind::Local) return *this;
  __int128 t = static_cast<__int128>(ticks) + Clock::LocalOffset().ticks;
  if (t > MaxTicks) t = MaxTicks;
  if (t < 0) t = 0;
  return DateTime(static_cast<int64_t>(t), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind == DateTimeKind::Utc) return *this;
  __int128 t = static_cast<__int128>(ticks) - Clock::LocalOffset().ticks;
  if (t > MaxTicks) t = MaxTicks;
  if (t < 0) t = 0;
  return DateTime(static_cast<int64_t>(t), DateTimeKind::Utc);
}

DateTime Clock::UtcNow() {
  ClockState& s = State();
  if (s.fake) return s.fakeUtc;
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // One microsecond is ten ticks.
  int64_t t = std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10 + DateTime::UnixEpochTicks;
  return DateTime(t, DateTimeKind::Utc);
}

TimeSpan Clock::LocalOffset() { return State().offset; }

void Clock::SetFakeUtcNow(DateTime utc) {
  State().fake = true;
  State().fakeUtc = DateTime(utc.ticks, DateTimeKind::Utc);
}

void Clock::Advance(TimeSpan by) {
  ClockState& s = State();
  // A running clock is first frozen at its present time, so there is a fixed time to move.
  if (!s.fake) SetFakeUtcNow(UtcNow());
  s.fakeUtc = s.fakeUtc.Add(by);
}

void Clock::SetLocalOffset(TimeSpan offset) { State().offset = offset; }
bool Clock::IsFake() { return State().fake; }

void Clock::Reset() {
  ClockState& s = State();
  // fakeUtc may keep its old value, as it is read only while fake is set.
  s.fake = false;
  s.offset = SystemOffset();
}

}  // namespace engine
