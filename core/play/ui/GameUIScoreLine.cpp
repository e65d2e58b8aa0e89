#include "core/play/ui/GameUIScoreLine.h"

#include <charconv>
#include <cmath>

#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

namespace {

using engine::Culture;

// value = 0.d1d2... x 10^scale with no leading or trailing zeros, on the
// stack; the same digits the general formatter starts from.
struct ScoreLineDigits {
  char digits[40] = {};
  int count = 0;
  int scale = 0;
  bool negative = false;

  void Trim() {
    while (count > 0 && digits[count - 1] == '0') --count;
    int lead = 0;
    while (lead < count && digits[lead] == '0') ++lead;
    if (lead > 0) {
      for (int k = lead; k < count; ++k) digits[k - lead] = digits[k];
      count -= lead;
      scale -= lead;
    }
    if (count == 0) scale = 0;
  }

  static ScoreLineDigits OfInt(int64_t v) {
    ScoreLineDigits d;
    d.negative = v < 0;
    const uint64_t mag = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (mag != 0) {
      const auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, mag);
      d.count = static_cast<int>(r.ptr - d.digits);
      d.scale = d.count;
    }
    d.Trim();
    if (d.count == 0) d.negative = false;
    return d;
  }

  // Seven significant digits of a single, correctly rounded from its binary value.
  static ScoreLineDigits OfFloat(float v) {
    ScoreLineDigits d;
    d.negative = std::signbit(v);
    if (v == 0) {
      d.negative = false;
      return d;
    }
    char buf[40];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(v)), std::chars_format::scientific, 6);
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = s.find('e');
    for (size_t k = 0; k < e; ++k)
      if (s[k] != '.') d.digits[d.count++] = s[k];
    size_t at = e + 1;
    if (at < s.size() && s[at] == '+') ++at;
    int exponent = 0;
    std::from_chars(s.data() + at, s.data() + s.size(), exponent);
    d.scale = exponent + 1;
    d.Trim();
    return d;
  }

  // Half away from zero, keeping `decimals` digits after the point.
  void RoundAt(int decimals) {
    const int keep = scale + decimals;
    if (keep >= count) return;
    if (keep < 0) {
      count = 0;
    } else {
      const bool up = digits[keep] >= '5';
      count = keep;
      if (up) {
        int k = keep - 1;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k < 0) {
          for (int m = count; m > 0; --m) digits[m] = digits[m - 1];
          digits[0] = '1';
          ++count;
          ++scale;
        } else {
          ++digits[k];
        }
      }
    }
    Trim();
    if (count == 0) negative = false;
  }

  char DigitAt(int position) const { return position >= 0 && position < count ? digits[position] : '0'; }
};

// A custom pattern of digit placeholders only, with grouping commas between
// integer placeholders and at most one point ("0.#", "#,###0", "00.00").
struct ScoreLinePlainPattern {
  int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, minFrac = 0;
  bool grouping = false;

  static bool Read(std::string_view f, ScoreLinePlainPattern& p) {
    bool point = false;
    int lastZero = -1;
    for (size_t k = 0; k < f.size(); ++k) {
      const char ch = f[k];
      if (ch == '.') {
        if (point) return false;
        point = true;
      } else if (ch == ',') {
        // Only a comma between two integer placeholders groups.
        const bool digitBefore = k > 0 && (f[k - 1] == '0' || f[k - 1] == '#');
        const bool digitAfter = k + 1 < f.size() && (f[k + 1] == '0' || f[k + 1] == '#');
        if (point || !digitBefore || !digitAfter) return false;
        p.grouping = true;
      } else if (ch == '0' || ch == '#') {
        if (point) {
          if (ch == '0') lastZero = p.fracPlaceholders;
          ++p.fracPlaceholders;
        } else {
          if (ch == '0' && p.firstZero < 0) p.firstZero = p.intPlaceholders;
          ++p.intPlaceholders;
        }
      } else {
        return false;
      }
    }
    p.minFrac = lastZero + 1;
    if (p.firstZero < 0) p.firstZero = p.intPlaceholders;
    return true;
  }

  void Append(std::string& out, ScoreLineDigits d, const Culture& c) const {
    d.RoundAt(fracPlaceholders);
    if (d.negative) out.append(c.negativeSign);
    const int intDigits = std::max(d.scale, 0);
    const int minInt = intPlaceholders - firstZero;
    const int shown = std::max(intDigits, minInt);
    for (int k = 0; k < shown; ++k) {
      const int fromRight = shown - 1 - k;
      out += k < shown - intDigits ? '0' : d.DigitAt(k - (shown - intDigits));
      if (grouping && fromRight > 0 && fromRight % 3 == 0) out.append(c.groupSeparator);
    }
    int keepFrac = minFrac;
    for (int k = fracPlaceholders - 1; k >= keepFrac; --k)
      if (d.DigitAt(d.scale + k) != '0') {
        keepFrac = k + 1;
        break;
      }
    if (keepFrac > 0) {
      out.append(c.decimalSeparator);
      for (int k = 0; k < keepFrac; ++k) out += d.DigitAt(d.scale + k);
    }
  }
};

// The default text: an integer in full, a single at seven significant
// digits in fixed notation (false where it would take an exponent).
bool AppendGeneral(std::string& out, const ScoreLineDigits& d, bool floating, const Culture& c) {
  if (d.count == 0) {
    out += '0';
    return true;
  }
  const int exponent = d.scale - 1;
  if (floating && (exponent <= -5 || exponent >= 7)) return false;
  if (d.negative) out.append(c.negativeSign);
  if (d.scale <= 0) {
    out += '0';
    out.append(c.decimalSeparator).append(static_cast<size_t>(-d.scale), '0').append(d.digits, d.count);
    return true;
  }
  for (int k = 0; k < d.scale; ++k) out += d.DigitAt(k);
  if (d.count > d.scale) out.append(c.decimalSeparator).append(d.digits + d.scale, d.count - d.scale);
  return true;
}

engine::FormatArg SampleOf(GameUIScoreLine::Value::Kind kind) {
  switch (kind) {
    case GameUIScoreLine::Value::Kind::Int: return engine::FormatArg(0);
    case GameUIScoreLine::Value::Kind::Float: return engine::FormatArg(0.0f);
    case GameUIScoreLine::Value::Kind::Text: break;
  }
  return engine::FormatArg("");
}

}  // namespace

void GameUIScoreLine::AppendNumber(std::string& out, const Value& v, std::string_view format, const Culture& culture) {
  const bool floating = v.kind == Value::Kind::Float;
  if (!floating || std::isfinite(v.f)) {
    const ScoreLineDigits d = floating ? ScoreLineDigits::OfFloat(v.f) : ScoreLineDigits::OfInt(v.i);
    ScoreLinePlainPattern pattern;
    if (format.empty()) {
      if (AppendGeneral(out, d, floating, culture)) return;
    } else if (ScoreLinePlainPattern::Read(format, pattern)) {
      pattern.Append(out, d, culture);
      return;
    }
  }
  const engine::NumberValue n = floating ? engine::NumberValue::Of(v.f) : engine::NumberValue::Of(v.i);
  out += engine::Number::Format(n, format, culture);
}

void GameUIScoreLine::Clear() {
  pieces_.clear();
  compiled_ = false;
}

bool GameUIScoreLine::Compile(std::string_view templ, std::span<const Value::Kind> kinds) {
  Clear();
  // The general formatter judges the template, so a translation fails here
  // exactly where it would fail there.
  std::vector<engine::FormatArg> samples;
  samples.reserve(kinds.size());
  for (Value::Kind k : kinds) samples.push_back(SampleOf(k));
  try {
    engine::FormatArgs(Culture::Invariant, templ, samples);
  } catch (const engine::FormatError&) {
    return false;
  }
  auto literal = [this](char ch) {
    if (pieces_.empty() || pieces_.back().index >= 0) pieces_.emplace_back();
    pieces_.back().literal += ch;
  };
  const size_t n = templ.size();
  size_t i = 0;
  auto number = [&] {
    size_t value = 0;
    while (i < n && templ[i] >= '0' && templ[i] <= '9') value = value * 10 + static_cast<size_t>(templ[i++] - '0');
    return value;
  };
  auto skipSpaces = [&] {
    while (i < n && templ[i] == ' ') ++i;
  };
  while (i < n) {
    const char ch = templ[i];
    if ((ch == '{' || ch == '}') && i + 1 < n && templ[i + 1] == ch) {
      literal(ch);
      i += 2;
      continue;
    }
    if (ch != '{') {
      literal(ch);
      ++i;
      continue;
    }
    ++i;
    Piece item;
    item.index = static_cast<int>(number());
    skipSpaces();
    if (i < n && templ[i] == ',') {
      ++i;
      skipSpaces();
      if (i < n && templ[i] == '-') {
        item.left = true;
        ++i;
      }
      item.width = number();
      skipSpaces();
    }
    if (i < n && templ[i] == ':') {
      ++i;
      while (i < n && templ[i] != '}') {
        item.format += templ[i];
        i += templ[i] == '{' ? 2 : 1;  // "{{" inside a format is one brace
      }
    }
    ++i;  // the closing brace
    pieces_.push_back(std::move(item));
  }
  compiled_ = true;
  return true;
}

void GameUIScoreLine::Write(std::string& out, std::span<const Value> values, const Culture& culture) const {
  for (const Piece& p : pieces_) {
    if (p.index < 0) {
      out.append(p.literal);
      continue;
    }
    if (static_cast<size_t>(p.index) >= values.size()) continue;
    const size_t start = out.size();
    const Value& v = values[static_cast<size_t>(p.index)];
    if (v.kind == Value::Kind::Text) out.append(v.text);
    else AppendNumber(out, v, v.asText.empty() ? std::string_view(p.format) : v.asText, culture);
    if (p.width == 0) continue;
    const size_t length = engine::Str::Utf16Length(std::string_view(out).substr(start));
    if (length >= p.width) continue;
    if (p.left) out.append(p.width - length, ' ');
    else out.insert(start, p.width - length, ' ');
  }
}

}  // namespace game
