/*
 * Builds durations from components or floating-point amounts, does checked arithmetic on them, and
 * writes and reads them as text. The value is a single signed count of 100 ns ticks; sums are
 * formed in 128 bits and range-tested before narrowing, so going past the limits throws instead of
 * wrapping. ToString splits the magnitude into parts and puts the sign back for the standard
 * forms, while TryParse answers bad or too large text with an empty result.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace engine {

namespace {
int64_t Checked(__int128 t) {
  if (t > INT64_MAX || t < INT64_MIN) throw std::overflow_error("TimeSpan overflowed");
  return static_cast<int64_t>(t);
}

TimeSpan Interval(double value, double scaleMs) {
  // NaN must go first: it would pass both range tests below, and casting it to an integer is
  // undefined. Infinity is caught by those tests.
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN");
  double ms = value * scaleMs;
  // The cast cuts toward zero, so adding a half with the sign of the value rounds: -2.5 ms becomes
  // -3.0 and then -3, and 2.4 becomes 2.9 and then 2.
  ms += value >= 0 ? 0.5 : -0.5;
  if (ms > 922337203685477.0 || ms < -922337203685477.0) throw std::overflow_error("TimeSpan overflowed");
  return TimeSpan(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

std::string Pad(int64_t v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width - static_cast<int>(s.size())), '0');
  return s;
}
}  // namespace

// Widened before multiplying, as 600000 hours * 3600 already passes the int limit. Signs may be
// mixed: 1 hour and -30 minutes give 1800 seconds.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks(Checked((static_cast<__int128>(hours) * 3600 + static_cast<__int128>(minutes) * 60 + seconds) *
                    TicksPerSecond)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(Checked(((static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
                      static_cast<__int128>(minutes) * 60 + seconds) *
                         1000 +
                     milliseconds) *
                    TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double v) { return Interval(v, 1); }
TimeSpan TimeSpan::FromSeconds(double v) { return Interval(v, 1000); }
TimeSpan TimeSpan::FromMinutes(double v) { return Interval(v, 60000); }
TimeSpan TimeSpan::FromHours(double v) { return Interval(v, 3600000); }
TimeSpan TimeSpan::FromDays(double v) { return Interval(v, 86400000); }

TimeSpan TimeSpan::Duration() const {
  if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan overflowed");
  return TimeSpan(ticks < 0 ? -ticks : ticks);
}
TimeSpan TimeSpan::operator-() const {
  if (ticks == INT64_MIN) throw std::overflow_error("TimeSpan overflowed");
  return TimeSpan(-ticks);
}
TimeSpan TimeSpan::operator+(TimeSpan o) const { return TimeSpan(Checked(static_cast<__int128>(ticks) + o.ticks)); }
TimeSpan TimeSpan::operator-(TimeSpan o) const { return TimeSpan(Checked(static_cast<__int128>(ticks) - o.ticks)); }

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
  // Work on the magnitude; unsigned so MinValue has one too.
  uint64_t mag = ticks < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  int64_t days = static_cast<int64_t>(mag / TicksPerDay);
  // Each part is the whole count of its unit less what the next larger unit holds: 90 minutes is 1
  // hour, and 90 % 60 leaves 30 minutes.
  int hours = static_cast<int>(mag / TicksPerHour % 24), minutes = static_cast<int>(mag / TicksPerMinute % 60);
  int seconds = static_cast<int>(mag / TicksPerSecond % 60);
  int fraction = static_cast<int>(mag % TicksPerSecond);
  std::string sign = ticks < 0 ? "-" : "";
  // Days and fraction show only when nonzero, and the fraction then has all 7 digits: 1.5 seconds
  // is "00:00:01.5000000". The culture plays no part here.
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    std::string s = sign;
    if (days) s += std::to_string(days) + ".";
    s += Pad(hours, 2) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
    if (fraction) s.append(".").append(Pad(fraction, 7));
    return s;
  }
  if (format == "g") {
    std::string s = sign;
    if (days) s += std::to_string(days) + ":";
    s += std::to_string(hours) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
    if (fraction) {
      std::string f = Pad(fraction, 7);
      while (!f.empty() && f.back() == '0') f.pop_back();
      s += std::string(culture.decimalSeparator) + f;
    }
    return s;
  }
  if (format == "G") {
    return sign + std::to_string(days) + ":" + Pad(hours, 2) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2) +
           std::string(culture.decimalSeparator) + Pad(fraction, 7);
  }
  // Custom: no sign is written, as on the platform.
  std::string out;
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    // A run of the same letter is one field and its length sets the digits, so "mmss" gives "0130"
    // for 90 seconds. For literals the run is replaced by what AppendFormatLiteral returns. A bare
    // ':' isn't among the cases and throws.
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == ch) ++run;
    switch (ch) {
      case 'd':
        if (run > 8) throw FormatError("bad time span format");
        out += Pad(days, static_cast<int>(run));
        break;
      case 'h':
      case 'm':
      case 's':
        if (run > 2) throw FormatError("bad time span format");
        out += Pad(ch == 'h' ? hours : ch == 'm' ? minutes : seconds, static_cast<int>(run));
        break;
      case 'f':
      case 'F': {
        if (run > 7) throw FormatError("bad time span format");
        // Cuts and doesn't round: 0.1999999 seconds with "f" gives "1". With 'F' nothing may be
        // left.
        std::string f = Pad(fraction, 7).substr(0, run);
        if (ch == 'F')
          while (!f.empty() && f.back() == '0') f.pop_back();
        out += f;
        break;
      }
      case '\'':
      case '"':
      case '\\':
      case '%': run = AppendFormatLiteral(format, i, out, "time span format"); break;
      default: throw FormatError("bad time span format");
    }
    i += run;
  }
  return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  std::string t = Str::Trim(text);
  std::string_view s = t;
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  auto number = [&](std::string_view part) -> std::optional<int64_t> {
    // Ten digits at most keep v far from overflow; the digit test below also refuses signs and
    // inner spaces.
    if (part.empty() || part.size() > 10) return std::nullopt;
    int64_t v = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  int64_t days = 0;
  std::string_view timePart = s;
  size_t colon = s.find(':');
  if (colon == std::string_view::npos) {
    auto d = number(s);
    // 10675199 is the largest whole number of days that fits in 64-bit ticks.
    if (!d || *d > 10675199) return std::nullopt;
    return TimeSpan((negative ? -1 : 1) * *d * TicksPerDay);
  }
  size_t dot = s.find('.');
  // A dot before the first colon ends the days; one after it starts the fraction. "1.02:03:04.5"
  // has both.
  if (dot != std::string_view::npos && dot < colon) {
    auto d = number(s.substr(0, dot));
    if (!d) return std::nullopt;
    days = *d;
    timePart = s.substr(dot + 1);
  }
  int64_t frac = 0;
  if (size_t fdot = timePart.find('.'); fdot != std::string_view::npos) {
    std::string_view f = timePart.substr(fdot + 1);
    if (f.empty() || f.size() > 7) return std::nullopt;
    auto fv = number(f);
    if (!fv) return std::nullopt;
    frac = *fv;
    // Scales to 7 digits, so ".5" is read as 5 and becomes 5000000 ticks.
    for (size_t k = f.size(); k < 7; ++k) frac *= 10;
    timePart = timePart.substr(0, fdot);
  }
  // Empty parts are kept so that number can refuse them, as in "1::2".
  auto parts = Str::Split(timePart, ':');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  auto h = number(parts[0]), m = number(parts[1]);
  auto sec = parts.size() == 3 ? number(parts[2]) : std::optional<int64_t>(0);
  if (!h || !m || !sec || *h > 23 || *m > 59 || *sec > 59 || days > 10675199) return std::nullopt;
  if (parts.size() == 2 && frac) return std::nullopt;
  __int128 total = static_cast<__int128>(days) * TicksPerDay + *h * TicksPerHour + *m * TicksPerMinute +
                   *sec * TicksPerSecond + frac;
  // total is still the magnitude, so once it fits, its negative fits too.
  if (total > INT64_MAX) return std::nullopt;
  return TimeSpan(static_cast<int64_t>(negative ? -total : total));
}

}  // namespace engine
