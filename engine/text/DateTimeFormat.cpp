// Date texts: standard and custom patterns, exact and lenient reading.
#include <stdexcept>

#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace engine {

namespace {

constexpr std::string_view kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kSortable = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortable = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
// The quotes matter: a bare M in GMT would be written as the month number.
constexpr std::string_view kRfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

// The width counts digits without the sign, so -5 at width 2 becomes "-05". Longer numbers are not
// cut.
std::string PadDigits(int64_t v, int width) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width - static_cast<int>(s.size())), '0');
  return v < 0 ? "-" + s : s;
}

// Needs i inside f. The result is at least 1, so a loop that steps by it moves on.
size_t RunLength(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

// run is the number of z letters: for five and a half hours, one gives "+5", two "+05" and three
// "+05:30". The sign comes from the total minutes, so "-00:30" keeps its minus although its hours
// are 0.
std::string OffsetText(TimeSpan offset, size_t run) {
  int64_t minutes = offset.ticks / TimeSpan::TicksPerMinute;
  std::string sign = minutes < 0 ? "-" : "+";
  if (minutes < 0) minutes = -minutes;
  if (run == 1) return sign + std::to_string(minutes / 60);
  if (run == 2) return sign + PadDigits(minutes / 60, 2);
  return sign + PadDigits(minutes / 60, 2) + ":" + PadDigits(minutes % 60, 2);
}

// Expands a one-letter standard format; `invariant` tells which ones ignore the culture.
std::optional<std::string> Standard(char letter, const Culture& c, bool& invariant, bool& toUtc) {
  invariant = false;
  toUtc = false;
  auto join = [](std::string_view a, std::string_view b) { return std::string(a) + " " + std::string(b); };
  switch (letter) {
    case 'd': return std::string(c.shortDatePattern);
    case 'D': return std::string(c.longDatePattern);
    case 'f': return join(c.longDatePattern, c.shortTimePattern);
    case 'F': return join(c.longDatePattern, c.longTimePattern);
    case 'g': return join(c.shortDatePattern, c.shortTimePattern);
    case 'G': return join(c.shortDatePattern, c.longTimePattern);
    case 'm':
    case 'M': return std::string(c.monthDayPattern);
    case 'y':
    case 'Y': return std::string(c.yearMonthPattern);
    case 't': return std::string(c.shortTimePattern);
    case 'T': return std::string(c.longTimePattern);
    case 'o':
    case 'O': invariant = true; return std::string(kRoundTrip);
    case 'r':
    case 'R': invariant = true; return std::string(kRfc1123);
    case 's': invariant = true; return std::string(kSortable);
    case 'u': invariant = true; return std::string(kUniversalSortable);
    // Only 'U' asks for a conversion; 'r' and 'u' put their GMT or Z after the time as it stands.
    case 'U': toUtc = true; return join(c.longDatePattern, c.longTimePattern);
    default: return std::nullopt;
  }
}

// Walks the pattern in runs of equal letters, the run length choosing the form. Standard letters
// must be expanded beforehand, because a lone "d" means the day number here.
std::string Render(const DateTime& dt, std::string_view f, const Culture& c) {
  std::string out;
  int year = dt.Year(), month = dt.Month(), day = dt.Day(), hour = dt.Hour();
  // Ticks within the second, 0 to 9999999, which seven digits hold exactly.
  int64_t fraction = dt.ticks % TimeSpan::TicksPerSecond;
  for (size_t i = 0; i < f.size();) {
    char ch = f[i];
    size_t run = RunLength(f, i);
    switch (ch) {
      case 'd':
        if (run <= 2) out += PadDigits(day, static_cast<int>(run));
        else if (run == 3) out.append(c.abbreviatedDayNames[static_cast<size_t>(dt.DayOfWeek())]);
        else out.append(c.dayNames[static_cast<size_t>(dt.DayOfWeek())]);
        break;
      case 'M':
        if (run <= 2) out += PadDigits(month, static_cast<int>(run));
        else if (run == 3) out.append(c.abbreviatedMonthNames[static_cast<size_t>(month - 1)]);
        else out.append(c.monthNames[static_cast<size_t>(month - 1)]);
        break;
      case 'y':
        // Short runs show the year within its century: 2005 is "5" with y and "05" with yy.
        if (run <= 2) out += PadDigits(year % 100, static_cast<int>(run));
        else out += PadDigits(year, static_cast<int>(run));
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int h12 = hour % 12 == 0 ? 12 : hour % 12;
        out += PadDigits(h12, run >= 2 ? 2 : 1);
        break;
      }
      case 'H': out += PadDigits(hour, run >= 2 ? 2 : 1); break;
      case 'm': out += PadDigits(dt.Minute(), run >= 2 ? 2 : 1); break;
      case 's': out += PadDigits(dt.Second(), run >= 2 ? 2 : 1); break;
      case 'f':
      case 'F': {
        if (run > 7) throw FormatError("too many fraction digits in date format");
        // Padding to seven digits before the cut keeps leading zeros: 50 ms is 500000 ticks,
        // "0500000", so "fff" gives "050". Digits beyond the run are dropped, not rounded.
        std::string digits = PadDigits(fraction, 7).substr(0, run);
        if (ch == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // An empty fraction takes its separating point with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        // A single t writes just the first byte of the designator. CommaDecimal has empty
        // designators, so nothing is written for it.
        std::string_view d = hour < 12 ? c.amDesignator : c.pmDesignator;
        out.append(run == 1 ? d.substr(0, d.empty() ? 0 : 1) : d);
        break;
      }
      case 'z': {
        // An unspecified kind gets the local offset here, while K below writes nothing for it.
        TimeSpan off = dt.kind == DateTimeKind::Utc ? TimeSpan() : Clock::LocalOffset();
        out += OffsetText(off, std::min<size_t>(run, 3));
        break;
      }
      case 'K':
        if (dt.kind == DateTimeKind::Utc) out += "Z";
        else if (dt.kind == DateTimeKind::Local) out += OffsetText(Clock::LocalOffset(), 3);
        // Each K is a field of its own, whatever the run length.
        run = 1;
        break;
      case 'g': out += "A.D."; break;
      case ':':
        out.append(c.timeSeparator);
        run = 1;
        break;
      case '/':
        out.append(c.dateSeparator);
        run = 1;
        break;
      case '\'':
      case '"':
      case '\\':
      case '%': run = AppendFormatLiteral(f, i, out, "date format"); break;
      default: out += ch; run = 1;
    }
    i += run;
  }
  return out;
}

// ---- reading ----------------------------------------------------------------

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsSpaceChar(char ch) { return ch == ' ' || (ch >= 0x09 && ch <= 0x0D); }

// Moves i only on a match, so a caller can try one candidate after another at the same place. An
// empty text never matches, which keeps a culture's missing designator from counting as found. i
// must not be past the end, as the subtraction is unsigned.
bool MatchIgnoreCase(std::string_view text, size_t& i, std::string_view what) {
  if (what.empty() || text.size() - i < what.size()) return false;
  if (!Str::EqualsIgnoreCase(text.substr(i, what.size()), what)) return false;
  i += what.size();
  return true;
}

// Reads between minDigits and maxDigits digits.
std::optional<int> Digits(std::string_view text, size_t& i, size_t minDigits, size_t maxDigits) {
  if (maxDigits > 9) maxDigits = 9;  // stays within int; longer fields never match
  size_t start = i;
  int v = 0;
  while (i < text.size() && i - start < maxDigits && IsDigit(text[i])) v = v * 10 + (text[i++] - '0');
  if (i - start < minDigits) {
    // With too few digits the position goes back, so a failed read consumes nothing.
    i = start;
    return std::nullopt;
  }
  return v;
}

// Longest name first, so "June" is not read as "Jun" + "e".
int MatchName(std::string_view text, size_t& i, const std::string_view* names, size_t count) {
  int best = -1;
  size_t bestLen = 0;
  for (size_t k = 0; k < count; ++k) {
    // Each name is tried on a copy of the position; i itself moves once, after the loop, by the
    // length of the best match.
    size_t j = i;
    if (names[k].size() > bestLen && MatchIgnoreCase(text, j, names[k])) {
      best = static_cast<int>(k);
      bestLen = names[k].size();
    }
  }
  if (best >= 0) i += bestLen;
  return best;
}

// Reads Z where allowed, or a sign followed by "5", "05", "0530" or "05:30". Hours take up to two
// digits, so "+530" is read as 53 hours and refused. The signed form is read through j, and i
// moves only on success; an empty result covers both a missing and a malformed offset, and the
// caller decides what that means.
std::optional<TimeSpan> ReadOffset(std::string_view text, size_t& i, bool allowZ, bool& isZ) {
  isZ = false;
  if (i >= text.size()) return std::nullopt;
  if (allowZ && (text[i] == 'Z' || text[i] == 'z')) {
    ++i;
    isZ = true;
    return TimeSpan();
  }
  if (text[i] != '+' && text[i] != '-') return std::nullopt;
  bool neg = text[i] == '-';
  size_t j = i + 1;
  auto h = Digits(text, j, 1, 2);
  if (!h) return std::nullopt;
  int m = 0;
  if (j < text.size() && text[j] == ':') {
    ++j;
    auto mm = Digits(text, j, 2, 2);
    if (!mm) return std::nullopt;
    m = *mm;
  } else if (j + 1 < text.size() && IsDigit(text[j]) && IsDigit(text[j + 1])) {
    m = *Digits(text, j, 2, 2);
  }
  if (*h > 14 || m > 59) return std::nullopt;
  i = j;
  int64_t t = (*h * 60 + m) * TimeSpan::TicksPerMinute;
  return TimeSpan(neg ? -t : t);
}

// Puts the two digits into the century of twoDigitYearMax and goes back a hundred years if that is
// past it. With 2029, 29 stays 2029, while 30 gives 2030 and then 1930.
int ExpandYear(int twoDigit, const Culture& c) {
  int century = c.twoDigitYearMax / 100 * 100;
  int y = century + twoDigit;
  return y > c.twoDigitYearMax ? y - 100 : y;
}

// What both readers collect before Resolve makes a date of it. In the date parts, -1 means the
// text did not give them; missing time parts stay 0, so a date alone is midnight.
struct Fields {
  int year = -1, month = -1, day = -1;
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  int ampm = -1;  // 0 AM, 1 PM
  bool twelveHour = false;
  std::optional<TimeSpan> offset;
  // Set for a written Z, UTC or GMT but not for "+00:00"; under RoundtripKind it decides whether
  // the result stays UTC.
  bool zulu = false;
};

// Completes and checks the fields, then applies the offset and the styles. Ranges are tested
// before the DateTime is built, so a bad field gives an empty result instead of an exception.
std::optional<DateTime> Resolve(Fields f, DateTimeStyles styles) {
  if (f.ampm >= 0) {
    if (f.hour > 12) return std::nullopt;
    // The remainder turns 12 AM into 0 and keeps 12 PM at 12; 3 PM becomes 15.
    f.hour = f.hour % 12 + (f.ampm == 1 ? 12 : 0);
  }
  // A time alone falls on today's date. Otherwise a missing year is the current one and a missing
  // month or day is 1, so 2024-03 means 1 March 2024. Today comes from Clock, so a frozen clock
  // fixes these results too.
  if (f.year < 0 && f.month < 0 && f.day < 0) {
    DateTime today = DateTime::Today();
    f.year = today.Year();
    f.month = today.Month();
    f.day = today.Day();
  }
  if (f.year < 0) f.year = DateTime::Today().Year();
  if (f.month < 0) f.month = 1;
  if (f.day < 0) f.day = 1;
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return std::nullopt;
  if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return std::nullopt;
  if (f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
  DateTime d(f.year, f.month, f.day, f.hour, f.minute, f.second);
  // The fraction is below one second, so even the last second of year 9999 ends at MaxTicks at the
  // latest.
  d.ticks += f.fraction;
  bool adjust = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
  // UTC is the written time minus its offset: 12:00 at +02:00 is 10:00. The range is tested first
  // because the constructor throws.
  auto shift = [](DateTime local, TimeSpan off) -> std::optional<DateTime> {
    int64_t t = local.ticks - off.ticks;
    if (t < 0 || t > DateTime::MaxTicks) return std::nullopt;
    return DateTime(t, DateTimeKind::Utc);
  };
  // An offset in the text takes precedence over the Assume styles. The result becomes local time
  // unless AdjustToUniversal, or a written Z with RoundtripKind, keeps it in UTC.
  if (f.offset) {
    auto utc = shift(d, *f.offset);
    if (!utc) return std::nullopt;
    if (adjust || (f.zulu && HasStyle(styles, DateTimeStyles::RoundtripKind))) return utc;
    return utc->ToLocalTime();
  }
  if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
    DateTime utc(d.ticks, DateTimeKind::Utc);
    return adjust ? utc : utc.ToLocalTime();
  }
  if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
    DateTime local(d.ticks, DateTimeKind::Local);
    return adjust ? local.ToUniversalTime() : local;
  }
  // With neither an offset nor an assumed zone the kind stays Unspecified.
  return d;
}

// Walks the pattern with p and the text with i side by side. The first mismatch ends the read, and
// so does text left over once the pattern is done.
std::optional<DateTime> ParseExactOne(std::string_view text, std::string_view f, const Culture& c,
                                      DateTimeStyles styles) {
  if (f.size() == 1) {
    bool invariant, toUtc;
    auto expanded = Standard(f[0], c, invariant, toUtc);
    if (!expanded) return std::nullopt;
    // A lone letter is thus a standard format; to read a single custom field, the pattern needs a
    // % in front, as in "%d".
    return ParseExactOne(text, *expanded, invariant ? Culture::Invariant : c, styles);
  }
  Fields r;
  size_t i = 0;
  bool innerWhite = HasStyle(styles, DateTimeStyles::AllowInnerWhite);
  if (HasStyle(styles, DateTimeStyles::AllowLeadingWhite))
    while (i < text.size() && IsSpaceChar(text[i])) ++i;
  for (size_t p = 0; p < f.size();) {
    char ch = f[p];
    size_t run = RunLength(f, p);
    // Consumes fixed text. Near the end substr only gets shorter, so a text that breaks off fails
    // the comparison.
    auto literal = [&](std::string_view lit) {
      if (text.substr(i, lit.size()) != lit) return false;
      i += lit.size();
      return true;
    };
    switch (ch) {
      case 'y': {
        // One or two letters read a short year and expand it. Three letters take three or four
        // digits, and yyyy takes exactly four.
        std::optional<int> v =
            run <= 2 ? Digits(text, i, run == 1 ? 1 : 2, 2) : Digits(text, i, run, std::max<size_t>(run, 4));
        if (!v) return std::nullopt;
        r.year = run <= 2 ? ExpandYear(*v, c) : *v;
        break;
      }
      case 'M':
      case 'd': {
        if (run <= 2) {
          // A single letter takes a second digit if there is one, a double letter needs both: "dM"
          // reads "1205" as day 12, month 5.
          auto v = Digits(text, i, run, 2);
          if (!v) return std::nullopt;
          (ch == 'M' ? r.month : r.day) = *v;
        } else if (ch == 'M') {
          int k = MatchName(text, i, run == 3 ? c.abbreviatedMonthNames.data() : c.monthNames.data(), 12);
          if (k < 0) return std::nullopt;
          r.month = k + 1;
        } else if (MatchName(text, i, run == 3 ? c.abbreviatedDayNames.data() : c.dayNames.data(), 7) < 0) {
          // The weekday has to be a known name but is not compared with the date.
          return std::nullopt;
        }
        break;
      }
      case 'h':
      case 'H':
      case 'm':
      case 's': {
        auto v = Digits(text, i, run >= 2 ? 2 : 1, 2);
        if (!v) return std::nullopt;
        if (ch == 'h') {
          if (*v > 12) return std::nullopt;
          r.hour = *v;
          r.twelveHour = true;
        } else if (ch == 'H') {
          r.hour = *v;
        } else {
          (ch == 'm' ? r.minute : r.second) = *v;
        }
        break;
      }
      case 'f':
      case 'F': {
        if (run > 7) return std::nullopt;
        size_t start = i;
        // f needs exactly as many digits as letters; F takes up to that many, or none.
        auto v = Digits(text, i, ch == 'f' ? run : 0, run);
        if (!v && ch == 'f') return std::nullopt;
        int64_t frac = v.value_or(0);
        // Scales the digits to ticks: "25" is 25 with two digits, and five more factors of ten
        // make 2500000, a quarter of a second.
        for (size_t k = i - start; k < 7; ++k) frac *= 10;
        r.fraction = frac;
        break;
      }
      case 't': {
        std::string_view am = c.amDesignator, pm = c.pmDesignator;
        if (run == 1) {
          am = am.substr(0, am.empty() ? 0 : 1);
          pm = pm.substr(0, pm.empty() ? 0 : 1);
        }
        // When both designators are empty, nothing is consumed and ampm stays unset; otherwise one
        // of them has to match.
        if (MatchIgnoreCase(text, i, am)) r.ampm = 0;
        else if (MatchIgnoreCase(text, i, pm)) r.ampm = 1;
        else if (!am.empty() || !pm.empty()) return std::nullopt;
        break;
      }
      case 'z':
      case 'K': {
        bool z = false;
        auto off = ReadOffset(text, i, ch == 'K', z);
        // K may match nothing, just as Render writes nothing for an unspecified kind; z has to
        // find an offset.
        if (off) {
          r.offset = off;
          r.zulu = z;
        } else if (ch == 'z') {
          return std::nullopt;
        }
        if (ch == 'K') run = 1;
        break;
      }
      case ':':
        run = 1;
        if (!literal(c.timeSeparator)) return std::nullopt;
        break;
      case '/':
        run = 1;
        if (!literal(c.dateSeparator)) return std::nullopt;
        break;
      case '\'':
      case '"': {
        // Only the same quote character closes the literal, so the other kind can stand inside it.
        // A quote left open fails the read.
        size_t end = f.find(ch, p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        if (!literal(f.substr(p + 1, end - p - 1))) return std::nullopt;
        run = end - p + 1;
        break;
      }
      case '\\':
        if (p + 1 >= f.size() || !literal(f.substr(p + 1, 1))) return std::nullopt;
        run = 2;
        break;
      case '%': run = 1; break;
      case ' ':
        run = 1;
        // With this style a space in the pattern also matches no white space at all.
        if (innerWhite) {
          while (i < text.size() && IsSpaceChar(text[i])) ++i;
        } else if (!literal(" ")) {
          return std::nullopt;
        }
        break;
      default:
        run = 1;
        if (!literal(std::string_view(&f[p], 1))) return std::nullopt;
    }
    p += run;
  }
  if (HasStyle(styles, DateTimeStyles::AllowTrailingWhite))
    while (i < text.size() && IsSpaceChar(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  if (!r.twelveHour && r.ampm >= 0 && r.hour > 12) return std::nullopt;
  return Resolve(r, styles);
}

// Order of year, month and day in the culture's short date pattern.
std::string DateOrder(const Culture& c) {
  std::string order;
  for (char ch : c.shortDatePattern) {
    char k = ch == 'y' ? 'y' : ch == 'M' ? 'M' : ch == 'd' ? 'd' : 0;
    // The first sight of each letter fixes its place: "dd.MM.yyyy" gives "dMy".
    if (k && order.find(k) == std::string::npos) order += k;
  }
  // A pattern that lacks one of the three parts falls back to month first.
  return order.size() == 3 ? order : "Mdy";
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G", Culture::Current()); }

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
  if (format.empty()) format = "G";
  if (format.size() == 1) {
    bool invariant, toUtc;
    auto expanded = Standard(format[0], culture, invariant, toUtc);
    if (!expanded) throw FormatError("unknown date format '" + std::string(format) + "'");
    DateTime value = toUtc ? ToUniversalTime() : *this;
    return Render(value, *expanded, invariant ? Culture::Invariant : culture);
  }
  return Render(*this, format, culture);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, const Culture& culture,
                                                DateTimeStyles styles) {
  try {
    return ParseExactOne(text, format, culture, styles);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, const std::vector<std::string>& formats,
                                                const Culture& culture, DateTimeStyles styles) {
  // The first format that fits wins, so the order matters for ambiguous texts: "01/02/2024" is 1
  // February if "dd/MM/yyyy" comes before "MM/dd/yyyy".
  for (const std::string& f : formats)
    if (auto d = TryParseExact(text, f, culture, styles)) return d;
  return std::nullopt;
}

// Scans the text token by token without a pattern. A number followed by a colon starts the time,
// and other numbers are collected in order; words give a zone, AM or PM, a month, or a weekday
// that is skipped. The collected numbers get their meaning only after the loop, when it is known
// whether a month was named and how many numbers there are.
std::optional<DateTime> DateTime::TryParse(std::string_view input, const Culture& c, DateTimeStyles styles) {
  try {
    std::string trimmed = Str::Trim(input);
    std::string_view text = trimmed;
    if (text.empty()) return std::nullopt;
    Fields r;
    std::vector<std::string> nums;  // date numbers in order
    int nameMonth = -1;
    bool haveTime = false;
    size_t i = 0, n = text.size();
    while (i < n) {
      char ch = text[i];
      if (IsSpaceChar(ch) || ch == ',') {
        ++i;
      } else if (IsDigit(ch)) {
        size_t start = i;
        while (i < n && IsDigit(text[i])) ++i;
        std::string num(text.substr(start, i - start));
        if (i < n && text[i] == ':' && !haveTime) {
          // hour:minute[:second[.fraction]]
          if (num.size() > 2) return std::nullopt;
          r.hour = std::stoi(num);
          ++i;
          auto m = Digits(text, i, 1, 2);
          if (!m) return std::nullopt;
          r.minute = *m;
          if (i < n && text[i] == ':') {
            ++i;
            auto s = Digits(text, i, 1, 2);
            if (!s) return std::nullopt;
            r.second = *s;
            if (i < n && (text[i] == '.' || text.substr(i, c.decimalSeparator.size()) == c.decimalSeparator) &&
                i + 1 < n && IsDigit(text[i + 1])) {
              ++i;
              size_t fs = i;
              int64_t frac = 0;
              while (i < n && IsDigit(text[i])) {
                // The seventh decimal is one tick; later digits are read over without rounding.
                if (i - fs < 7) frac = frac * 10 + (text[i] - '0');
                ++i;
              }
              for (size_t k = std::min<size_t>(i - fs, 7); k < 7; ++k) frac *= 10;
              r.fraction = frac;
            }
          }
          haveTime = true;
        } else {
          // Date numbers have to come before the time, at most three of them with up to four
          // digits each, so "20240102" and "10:00 2024-01-02" are refused.
          if (num.size() > 4 || nums.size() >= 3 || haveTime) return std::nullopt;
          nums.push_back(num);
          if (i < n && (text[i] == '/' || text[i] == '-' || text[i] == '.' ||
                        text.substr(i, c.dateSeparator.size()) == c.dateSeparator)) {
            size_t sepLen = (text[i] == '/' || text[i] == '-' || text[i] == '.') ? 1 : c.dateSeparator.size();
            // A separator is taken only with something right after it. The last dash of "2024-01-"
            // stays and is refused by the next pass.
            if (i + sepLen < n && !IsSpaceChar(text[i + sepLen])) i += sepLen;
          }
        }
      } else if ((ch == '+' || ch == '-') && haveTime && !r.offset) {
        // A sign is an offset only once a time was read; before that, a dash can only separate
        // date parts.
        bool z;
        auto off = ReadOffset(text, i, false, z);
        if (!off) return std::nullopt;
        r.offset = off;
      } else if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
        size_t start = i;
        while (i < n && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z') || text[i] == '.'))
          ++i;
        std::string_view word = text.substr(start, i - start);
        size_t k = 0;
        // The T between date and time, as in "2024-01-02T10:00", carries no value. Only the
        // capital letter is accepted.
        if (word == "T" && !haveTime) continue;
        if (Str::EqualsIgnoreCase(word, "Z") || Str::EqualsIgnoreCase(word, "UTC") ||
            Str::EqualsIgnoreCase(word, "GMT")) {
          if (r.offset) return std::nullopt;
          r.offset = TimeSpan();
          r.zulu = true;
          // In "GMT+02:00" the offset replaces the zero just set, and the text no longer counts as
          // zulu.
          if (i < n && (text[i] == '+' || text[i] == '-')) {
            bool z;
            auto off = ReadOffset(text, i, false, z);
            if (!off) return std::nullopt;
            r.offset = off;
            r.zulu = false;
          }
          continue;
        }
        bool am = !c.amDesignator.empty() && Str::EqualsIgnoreCase(word, c.amDesignator);
        bool pm = !c.pmDesignator.empty() && Str::EqualsIgnoreCase(word, c.pmDesignator);
        if (am || pm) {
          if (r.ampm >= 0) return std::nullopt;
          r.ampm = pm ? 1 : 0;
          continue;
        }
        // Allows a point after a short name, so "Jan." reads like "Jan".
        std::string w = Str::TrimEnd(word, ".");
        k = 0;
        int month = MatchName(w, k, c.monthNames.data(), 12);
        // A name must cover the whole word: "Janet" matches "Jan" with k at 3 of 5 letters and is
        // not taken as a month.
        if (month < 0 || k != w.size()) {
          k = 0;
          month = MatchName(w, k, c.abbreviatedMonthNames.data(), 12);
        }
        if (month >= 0 && k == w.size()) {
          if (nameMonth >= 0) return std::nullopt;
          nameMonth = month + 1;
          // Takes the second dash of "12-Jan-2024", which the loop would otherwise refuse.
          if (i < n && (text[i] == '-' || text[i] == '/')) ++i;
          continue;
        }
        k = 0;
        int dayName = MatchName(w, k, c.dayNames.data(), 7);
        if (dayName < 0 || k != w.size()) {
          k = 0;
          dayName = MatchName(w, k, c.abbreviatedDayNames.data(), 7);
        }
        if (dayName >= 0 && k == w.size()) continue;
        return std::nullopt;
      } else {
        return std::nullopt;
      }
    }
    // AM or PM needs a time with a colon, so "5 PM" is refused.
    if (r.ampm >= 0 && !haveTime) return std::nullopt;
    // The number of digits decides, not the value: "24" becomes 2024 with a limit of 2029, while
    // "0024" stays year 24.
    auto year = [&](const std::string& s) { return s.size() <= 2 ? ExpandYear(std::stoi(s), c) : std::stoi(s); };
    if (nameMonth > 0) {
      r.month = nameMonth;
      // A single number beside a month name is the day, and Resolve adds the current year.
      if (nums.size() == 1) {
        if (nums[0].size() > 2) return std::nullopt;
        r.day = std::stoi(nums[0]);
      } else if (nums.size() == 2) {
        // A first number of three or four digits is the year, as in "2024 March 5"; otherwise the
        // day comes first, as in "5 March 24".
        bool firstIsYear = nums[0].size() > 2;
        r.year = year(firstIsYear ? nums[0] : nums[1]);
        r.day = std::stoi(firstIsYear ? nums[1] : nums[0]);
      } else {
        return std::nullopt;
      }
    } else if (nums.size() == 3) {
      // A long first number means year, month, day in each culture. Otherwise the culture decides:
      // "01.02.2024" is 2 January with Invariant and 1 February with CommaDecimal.
      if (nums[0].size() > 2) {
        r.year = year(nums[0]);
        r.month = std::stoi(nums[1]);
        r.day = std::stoi(nums[2]);
      } else {
        std::string order = DateOrder(c);
        for (size_t k = 0; k < 3; ++k) {
          if (order[k] == 'y') r.year = year(nums[k]);
          else if (order[k] == 'M') r.month = std::stoi(nums[k]);
          else r.day = std::stoi(nums[k]);
        }
      }
    } else if (nums.size() == 2) {
      // "2024-03" is a year and a month, with the day left to Resolve. Two short numbers are a
      // month and a day in the culture's order.
      if (nums[0].size() > 2) {
        r.year = year(nums[0]);
        r.month = std::stoi(nums[1]);
      } else {
        std::string order = DateOrder(c);
        bool monthFirst = order.find('M') < order.find('d');
        r.month = std::stoi(nums[monthFirst ? 0 : 1]);
        r.day = std::stoi(nums[monthFirst ? 1 : 0]);
      }
    } else if (nums.size() == 1 || !haveTime) {
      // One number alone is too vague for a date, even beside a time. No number at all is accepted
      // only with a time, which then falls on today.
      return std::nullopt;
    }
    return Resolve(r, styles);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

DateTime DateTime::ParseOrMin(std::string_view text, const Culture& culture) {
  return TryParse(text, culture).value_or(MinValue);
}

}  // namespace engine
