#include "engine/text/Number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/text/Str.h"

namespace engine {

namespace {

// value = 0.d1d2d3... x 10^scale; digits carry no leading or trailing zeros,
// and an empty digit string is zero.
struct Digits {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

void TrimZeros(Digits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  if (lead) {
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
  }
  if (d.digits.empty()) d.scale = 0;
}

Digits FromUnsigned(uint64_t v, bool negative) {
  Digits d;
  d.negative = negative && v != 0;
  d.digits = std::to_string(v);
  if (v == 0) d.digits.clear();
  d.scale = static_cast<int>(d.digits.size());
  TrimZeros(d);
  return d;
}

// Decimal digits of a floating value at a given number of significant digits,
// correctly rounded from the binary value.
Digits FromFloating(double v, int precision) {
  Digits d;
  d.negative = std::signbit(v);
  if (v == 0) {
    d.negative = false;
    return d;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
  std::string_view s(buf);
  size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  d.scale = std::atoi(buf + e + 1) + 1;
  TrimZeros(d);
  return d;
}

// Shortest digits that read back as the same value.
Digits Shortest(double v, bool single) {
  Digits d;
  d.negative = std::signbit(v);
  if (v == 0) {
    d.negative = false;
    return d;
  }
  char buf[64];
  auto r = single
               ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(v)), std::chars_format::scientific)
               : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  d.scale = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  TrimZeros(d);
  return d;
}

// Rounds half away from zero so that `decimals` digits remain after the point.
void RoundAt(Digits& d, int decimals) {
  long keep = static_cast<long>(d.scale) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
  } else {
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
      long i = keep - 1;
      while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
      if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.scale;
      } else {
        ++d.digits[static_cast<size_t>(i)];
      }
    }
  }
  TrimZeros(d);
  if (d.digits.empty()) d.negative = false;  // a value rounded to zero loses its sign
}

// Rounds to a count of significant digits.
void RoundSignificant(Digits& d, int significant) { RoundAt(d, significant - d.scale); }

std::string IntegerPart(const Digits& d) {
  if (d.scale <= 0) return "";
  std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.scale)));
  s.append(static_cast<size_t>(d.scale) - s.size(), '0');
  return s;
}

std::string FractionPart(const Digits& d, int count) {
  std::string s;
  for (int k = 0; k < count; ++k) {
    long idx = static_cast<long>(d.scale) + k;
    s += idx >= 0 && idx < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0';
  }
  return s;
}

std::string Group(const std::string& intDigits, const Culture& c) {
  std::string out;
  size_t n = intDigits.size();
  for (size_t i = 0; i < n; ++i) {
    out += intDigits[i];
    size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out.append(c.groupSeparator);
  }
  return out;
}

// "ddd.fff" with `decimals` fraction digits, optionally grouped; no sign.
std::string Fixed(const Digits& d, int decimals, bool grouped, const Culture& c) {
  std::string ip = IntegerPart(d);
  if (ip.empty()) ip.assign(1, '0');
  std::string out = grouped ? Group(ip, c) : ip;
  if (decimals > 0) out.append(c.decimalSeparator).append(FractionPart(d, decimals));
  return out;
}

std::string ExponentText(int exp, char letter, int minDigits, bool plusSign, const Culture& c) {
  std::string e(1, letter);
  if (exp < 0) e.append(c.negativeSign);
  else if (plusSign) e.append(c.positiveSign);
  std::string n = std::to_string(exp < 0 ? -exp : exp);
  if (static_cast<int>(n.size()) < minDigits) n.insert(0, static_cast<size_t>(minDigits) - n.size(), '0');
  return e + n;
}

// General form: fixed while -5 < exponent < precision, otherwise d.dddE+XX.
std::string General(const Digits& d, int precision, char expLetter, const Culture& c) {
  if (d.digits.empty()) return "0";
  std::string out = d.negative ? std::string(c.negativeSign) : std::string();
  int exp = d.scale - 1;
  if (exp > -5 && exp < precision) {
    if (d.scale <= 0) {
      out += "0";
      out.append(c.decimalSeparator).append(static_cast<size_t>(-d.scale), '0').append(d.digits);
    } else {
      out += IntegerPart(d);
      if (static_cast<int>(d.digits.size()) > d.scale)
        out.append(c.decimalSeparator).append(d.digits.substr(static_cast<size_t>(d.scale)));
    }
  } else {
    out += d.digits[0];
    if (d.digits.size() > 1) out.append(c.decimalSeparator).append(d.digits.substr(1));
    out += ExponentText(exp, expLetter, 2, true, c);
  }
  return out;
}

std::string ApplyPattern(std::string_view pattern, const std::string& number, const Culture& c) {
  std::string out;
  for (char ch : pattern) {
    if (ch == 'n') out += number;
    else if (ch == '%') out.append(c.percentSymbol);
    else if (ch == '$') out.append(c.currencySymbol);
    else if (ch == '-') out.append(c.negativeSign);
    else out += ch;
  }
  return out;
}

bool IsInteger(const NumberValue& v) {
  return v.kind == NumberValue::Kind::Signed || v.kind == NumberValue::Kind::Unsigned;
}

Digits ExactInteger(const NumberValue& v) {
  if (v.kind == NumberValue::Kind::Unsigned) return FromUnsigned(v.u, false);
  uint64_t mag = v.i < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v.i) : static_cast<uint64_t>(v.i);
  return FromUnsigned(mag, v.i < 0);
}

// Digits a format starts from: exact for integers, 7 or 15 significant for floats.
Digits Source(const NumberValue& v) {
  if (IsInteger(v)) return ExactInteger(v);
  return FromFloating(v.d, v.kind == NumberValue::Kind::Single ? 7 : 15);
}

int DefaultPrecision(const NumberValue& v) {
  switch (v.kind) {
    case NumberValue::Kind::Single: return 7;
    case NumberValue::Kind::Double: return 15;
    default: return v.bits == 64 ? 20 : 10;
  }
}

// ---- custom patterns -------------------------------------------------------

struct Token {
  enum Type { Digit, Point, Comma, Literal, Percent, PerMille, Exponent } type;
  char ch = 0;        // '0' or '#' for digits
  std::string text;   // literal text
  int expDigits = 0;  // exponent: minimum digits
  bool expPlus = false;
  char expLetter = 'E';
  Token(Type t, char c = 0, std::string s = {}) : type(t), ch(c), text(std::move(s)) {}
};

struct Section {
  std::vector<Token> tokens;
  int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, minFrac = 0;
  bool grouping = false;
  int scaleShift = 0;  // decimal exponent applied for %, per mille and scaling commas
  bool hasPoint = false;
  const Token* exponent = nullptr;
};

std::vector<std::string_view> SplitSections(std::string_view f) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char ch = f[i];
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '\\') {
      ++i;
    } else if (ch == '\'' || ch == '"') {
      quote = ch;
    } else if (ch == ';') {
      parts.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(f.substr(start));
  return parts;
}

Section ParseSection(std::string_view f) {
  Section s;
  auto literal = [&](std::string_view t) {
    if (!s.tokens.empty() && s.tokens.back().type == Token::Literal) s.tokens.back().text.append(t);
    else s.tokens.push_back({Token::Literal, 0, std::string(t)});
  };
  for (size_t i = 0; i < f.size(); ++i) {
    char ch = f[i];
    if (ch == '0' || ch == '#') {
      s.tokens.push_back({Token::Digit, ch, {}});
    } else if (ch == '.') {
      if (s.hasPoint) continue;  // only the first point counts
      s.hasPoint = true;
      s.tokens.push_back({Token::Point});
    } else if (ch == ',') {
      s.tokens.push_back({Token::Comma});
    } else if (ch == '%') {
      s.tokens.push_back({Token::Percent});
    } else if (f.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
      s.tokens.push_back({Token::PerMille});
      i += 2;
    } else if ((ch == 'E' || ch == 'e') && !s.exponent) {
      size_t j = i + 1;
      bool plus = false;
      if (j < f.size() && (f[j] == '+' || f[j] == '-')) plus = f[j++] == '+';
      size_t z = j;
      while (z < f.size() && f[z] == '0') ++z;
      if (z > j) {
        Token t{Token::Exponent};
        t.expDigits = static_cast<int>(z - j);
        t.expPlus = plus;
        t.expLetter = ch;
        s.tokens.push_back(t);
        i = z - 1;
      } else {
        literal(std::string_view(&f[i], 1));
      }
    } else if (ch == '\\') {
      if (i + 1 < f.size()) literal(f.substr(++i, 1));
    } else if (ch == '\'' || ch == '"') {
      size_t end = f.find(ch, i + 1);
      if (end == std::string_view::npos) throw FormatError("unterminated quote in number format");
      literal(f.substr(i + 1, end - i - 1));
      i = end;
    } else {
      literal(f.substr(i, 1));
    }
  }
  // Classify the placeholders and commas.
  bool inFraction = false, afterExponent = false;
  int lastZero = -1;
  for (size_t k = 0; k < s.tokens.size(); ++k) {
    Token& t = s.tokens[k];
    if (t.type == Token::Exponent) {
      s.exponent = &t;
      afterExponent = true;
    }
    if (t.type == Token::Point) inFraction = true;
    if (t.type == Token::Percent) s.scaleShift += 2;
    if (t.type == Token::PerMille) s.scaleShift += 3;
    if (t.type != Token::Digit || afterExponent) continue;
    if (inFraction) {
      if (t.ch == '0') lastZero = s.fracPlaceholders;
      ++s.fracPlaceholders;
    } else {
      if (t.ch == '0' && s.firstZero < 0) s.firstZero = s.intPlaceholders;
      ++s.intPlaceholders;
    }
  }
  s.minFrac = lastZero + 1;
  if (s.firstZero < 0) s.firstZero = s.intPlaceholders;
  // Commas: between integer placeholders they group; directly left of the
  // (explicit or implicit) point each one divides by a thousand.
  bool seenDigit = false;
  for (size_t k = 0; k < s.tokens.size(); ++k) {
    Token& t = s.tokens[k];
    if (t.type == Token::Point || t.type == Token::Exponent) break;
    if (t.type == Token::Digit) seenDigit = true;
    if (t.type != Token::Comma || !seenDigit) continue;
    size_t j = k;
    while (j < s.tokens.size() && s.tokens[j].type == Token::Comma) ++j;
    bool digitFollows = false;
    for (size_t m = j; m < s.tokens.size(); ++m) {
      if (s.tokens[m].type == Token::Point || s.tokens[m].type == Token::Exponent) break;
      if (s.tokens[m].type == Token::Digit) {
        digitFollows = true;
        break;
      }
    }
    if (digitFollows) {
      s.grouping = true;
    } else if (j == s.tokens.size() || s.tokens[j].type == Token::Point || s.tokens[j].type == Token::Exponent ||
               s.tokens[j].type != Token::Digit) {
      // scaling commas only when nothing but the point (or the end) follows them
      bool onlyTail = true;
      for (size_t m = j; m < s.tokens.size(); ++m) {
        if (s.tokens[m].type == Token::Point || s.tokens[m].type == Token::Exponent) break;
        if (s.tokens[m].type == Token::Digit) onlyTail = false;
      }
      if (onlyTail && (j == s.tokens.size() || s.tokens[j].type == Token::Point || s.tokens[j].type == Token::Exponent))
        s.scaleShift -= 3 * static_cast<int>(j - k);
    }
    k = j - 1;
  }
  return s;
}

std::string RenderSection(const Section& s, Digits d, bool withSign, const Culture& c) {
  std::string out;
  if (withSign && d.negative) out.append(c.negativeSign);
  int exponentValue = 0;
  if (s.exponent && !d.digits.empty()) {
    // Scientific: as many integer digits as placeholders (at least one).
    int intDigits = std::max(1, s.intPlaceholders);
    exponentValue = d.scale - intDigits;
    d.scale = intDigits;
  }
  std::string ip = IntegerPart(d);
  std::string frac = FractionPart(d, s.fracPlaceholders);
  int minInt = s.intPlaceholders - s.firstZero;
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
  int keepFrac = s.minFrac;
  for (int k = s.fracPlaceholders - 1; k >= keepFrac; --k)
    if (frac[static_cast<size_t>(k)] != '0') {
      keepFrac = k + 1;
      break;
    }

  const int L = static_cast<int>(ip.size()), N = s.intPlaceholders;
  auto emitDigit = [&](int pos) {  // pos counts from the right, 0 = units
    out += ip[static_cast<size_t>(L - 1 - pos)];
    if (s.grouping && pos > 0 && pos % 3 == 0) out.append(c.groupSeparator);
  };
  int intSeen = 0, fracSeen = 0;
  bool inFraction = false, afterExponent = false, leadingDone = false;
  auto emitLeading = [&] {
    if (leadingDone) return;
    leadingDone = true;
    for (int pos = L - 1; pos >= N; --pos) emitDigit(pos);
  };
  for (const Token& t : s.tokens) {
    switch (t.type) {
      case Token::Digit:
        if (afterExponent) break;
        if (!inFraction) {
          emitLeading();
          int pos = N - 1 - intSeen++;
          if (pos < L) emitDigit(pos);
        } else {
          if (fracSeen < keepFrac) out += frac[static_cast<size_t>(fracSeen)];
          ++fracSeen;
        }
        break;
      case Token::Point:
        emitLeading();
        inFraction = true;
        if (keepFrac > 0) out.append(c.decimalSeparator);
        break;
      case Token::Comma: break;
      case Token::Literal: out += t.text; break;
      case Token::Percent: out.append(c.percentSymbol); break;
      case Token::PerMille: out += "\xE2\x80\xB0"; break;
      case Token::Exponent:
        emitLeading();
        afterExponent = true;
        out += ExponentText(exponentValue, t.expLetter, t.expDigits, t.expPlus, c);
        break;
    }
  }
  return out;
}

std::string Custom(const NumberValue& v, std::string_view format, const Culture& c) {
  std::vector<std::string_view> parts = SplitSections(format);
  if (parts.size() > 3) parts.resize(3);
  Digits src = Source(v);
  auto prepare = [&](const Section& s) {
    Digits d = src;
    if (!d.digits.empty()) d.scale += s.scaleShift;
    if (s.exponent && !d.digits.empty()) {
      RoundSignificant(d, std::max(1, s.intPlaceholders) + s.fracPlaceholders);
    } else {
      RoundAt(d, s.fracPlaceholders);
    }
    return d;
  };
  bool negative = src.negative;
  if (negative && parts.size() >= 2 && !parts[1].empty()) {
    Section s = ParseSection(parts[1]);
    Digits d = prepare(s);
    if (!d.digits.empty()) return RenderSection(s, d, false, c);
  }
  Section first = ParseSection(parts[0]);
  Digits d = prepare(first);
  if (d.digits.empty() && parts.size() == 3 && !parts[2].empty()) {
    Section z = ParseSection(parts[2]);
    return RenderSection(z, Digits{}, false, c);
  }
  return RenderSection(first, d, true, c);
}

std::string Hex(const NumberValue& v, bool upper, int minDigits) {
  uint64_t bits = v.kind == NumberValue::Kind::Unsigned ? v.u : static_cast<uint64_t>(v.i);
  if (v.bits < 64) bits &= (uint64_t{1} << v.bits) - 1;
  char buf[32];
  std::snprintf(buf, sizeof buf, upper ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
  std::string s(buf);
  if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
  return s;
}

std::string Signed(const Digits& d, const std::string& body, const Culture& c) {
  return d.negative ? std::string(c.negativeSign) + body : body;
}

}  // namespace

std::string Number::Format(const NumberValue& v, std::string_view format, const Culture& c) {
  bool floating = !IsInteger(v);
  if (floating && std::isnan(v.d)) return std::string(c.nanSymbol);
  if (floating && std::isinf(v.d)) return std::string(v.d > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol);

  // A letter followed by up to two digits is a standard format.
  bool standard = !format.empty() && ((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z'));
  int precision = -1;
  if (standard) {
    if (format.size() > 3) standard = false;
    for (size_t i = 1; standard && i < format.size(); ++i) standard = format[i] >= '0' && format[i] <= '9';
    if (standard && format.size() > 1) precision = std::atoi(std::string(format.substr(1)).c_str());
  }
  if (!format.empty() && !standard) return Custom(v, format, c);

  char letter = format.empty() ? 'G' : format[0];
  switch (letter) {
    case 'G':
    case 'g': {
      char e = letter == 'g' ? 'e' : 'E';
      if (!floating) {
        Digits d = ExactInteger(v);
        if (precision > 0) {
          RoundSignificant(d, precision);
          return General(d, precision, e, c);
        }
        return Signed(d, Fixed(d, 0, false, c), c);
      }
      int p = precision > 0 ? precision : DefaultPrecision(v);
      Digits d = FromFloating(v.d, p);
      return General(d, p, e, c);
    }
    case 'R':
    case 'r': {
      if (!floating) return Format(v, "D", c);
      bool single = v.kind == NumberValue::Kind::Single;
      Digits d = Shortest(v.d, single);
      int p = single ? (d.digits.size() <= 7 ? 7 : 9) : (d.digits.size() <= 15 ? 15 : 17);
      return General(d, p, 'E', c);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      Digits d = Source(v);
      int decimals = precision >= 0 ? precision : 2;
      RoundAt(d, decimals);
      return Signed(d, Fixed(d, decimals, letter == 'N' || letter == 'n', c), c);
    }
    case 'P':
    case 'p': {
      Digits d = Source(v);
      if (!d.digits.empty()) d.scale += 2;
      int decimals = precision >= 0 ? precision : 2;
      RoundAt(d, decimals);
      return ApplyPattern(d.negative ? c.percentNegativePattern : c.percentPositivePattern, Fixed(d, decimals, true, c),
                          c);
    }
    case 'C':
    case 'c': {
      Digits d = Source(v);
      int decimals = precision >= 0 ? precision : 2;
      RoundAt(d, decimals);
      return ApplyPattern(d.negative ? c.currencyNegativePattern : c.currencyPositivePattern,
                          Fixed(d, decimals, true, c), c);
    }
    case 'E':
    case 'e': {
      Digits d = Source(v);
      int decimals = precision >= 0 ? precision : 6;
      if (!d.digits.empty()) RoundSignificant(d, decimals + 1);
      std::string body(1, d.digits.empty() ? '0' : d.digits[0]);
      if (decimals > 0) {
        body.append(c.decimalSeparator);
        for (int k = 1; k <= decimals; ++k)
          body += k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : '0';
      }
      body += ExponentText(d.digits.empty() ? 0 : d.scale - 1, letter, 3, true, c);
      return Signed(d, body, c);
    }
    case 'D':
    case 'd': {
      if (floating) throw FormatError("format D applies to integers only");
      Digits d = ExactInteger(v);
      std::string body = Fixed(d, 0, false, c);
      if (precision > 0 && static_cast<int>(body.size()) < precision)
        body.insert(0, static_cast<size_t>(precision) - body.size(), '0');
      return Signed(d, body, c);
    }
    case 'X':
    case 'x':
      if (floating) throw FormatError("format X applies to integers only");
      return Hex(v, letter == 'X', precision);
    default: throw FormatError("unknown number format '" + std::string(format) + "'");
  }
}

// ---- parsing ----------------------------------------------------------------

namespace {

struct Parsed {
  bool negative = false;
  std::string mantissa;  // digits with an optional '.', no signs
  long exponent = 0;
  bool special = false;  // NaN or infinity
  double specialValue = 0;
};

bool IsSpace(char ch) { return ch == ' ' || (ch >= 0x09 && ch <= 0x0D); }

bool Match(std::string_view text, size_t& i, std::string_view what) {
  if (what.empty() || text.substr(i, what.size()) != what) return false;
  i += what.size();
  return true;
}

std::optional<Parsed> ParseText(std::string_view text, NumberStyle style, const Culture& c, bool allowSpecial) {
  Parsed p;
  size_t i = 0, n = text.size();
  auto has = [&](NumberStyle f) { return HasStyle(style, f); };
  if (allowSpecial) {
    std::string t = Str::Trim(text);
    if (t == c.nanSymbol) {
      p.special = true;
      p.specialValue = std::numeric_limits<double>::quiet_NaN();
      return p;
    }
    if (t == c.positiveInfinitySymbol) {
      p.special = true;
      p.specialValue = INFINITY;
      return p;
    }
    if (t == c.negativeInfinitySymbol) {
      p.special = true;
      p.specialValue = -INFINITY;
      return p;
    }
  }
  bool signSeen = false, paren = false, currency = false;
  if (has(NumberStyle::AllowLeadingWhite))
    while (i < n && IsSpace(text[i])) ++i;
  // Leading sign, parenthesis and currency sign, in any order.
  for (bool progress = true; progress;) {
    progress = false;
    if (!signSeen && has(NumberStyle::AllowLeadingSign)) {
      if (Match(text, i, c.negativeSign)) {
        p.negative = signSeen = progress = true;
      } else if (Match(text, i, c.positiveSign)) {
        signSeen = progress = true;
      }
    }
    if (!paren && !signSeen && has(NumberStyle::AllowParentheses) && i < n && text[i] == '(') {
      paren = progress = true;
      p.negative = true;
      ++i;
    }
    if (!currency && has(NumberStyle::AllowCurrencySymbol) && Match(text, i, c.currencySymbol))
      currency = progress = true;
    // white space may not follow the sign
    if (progress && !signSeen && has(NumberStyle::AllowLeadingWhite))
      while (i < n && IsSpace(text[i])) ++i;
  }
  bool digits = false, point = false;
  while (i < n) {
    char ch = text[i];
    if (ch >= '0' && ch <= '9') {
      p.mantissa += ch;
      digits = true;
      ++i;
    } else if (!point && has(NumberStyle::AllowDecimalPoint) && Match(text, i, c.decimalSeparator)) {
      point = true;
      p.mantissa += '.';
    } else if (!point && digits && has(NumberStyle::AllowThousands) && Match(text, i, c.groupSeparator)) {
      // group separators are dropped
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (has(NumberStyle::AllowExponent) && i < n && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool negExp = false;
    if (Match(text, j, c.negativeSign)) negExp = true;
    else Match(text, j, c.positiveSign);
    if (j < n && text[j] >= '0' && text[j] <= '9') {
      long e = 0;
      while (j < n && text[j] >= '0' && text[j] <= '9') {
        if (e < 100000) e = e * 10 + (text[j] - '0');
        ++j;
      }
      p.exponent = negExp ? -e : e;
      i = j;
    }
  }
  for (bool progress = true; progress;) {
    progress = false;
    if (has(NumberStyle::AllowTrailingWhite))
      while (i < n && IsSpace(text[i])) ++i;
    if (!signSeen && has(NumberStyle::AllowTrailingSign)) {
      if (Match(text, i, c.negativeSign)) {
        p.negative = signSeen = progress = true;
      } else if (Match(text, i, c.positiveSign)) {
        signSeen = progress = true;
      }
    }
    if (paren && i < n && text[i] == ')') {
      paren = false;
      progress = true;
      ++i;
    }
    if (!currency && has(NumberStyle::AllowCurrencySymbol) && Match(text, i, c.currencySymbol))
      currency = progress = true;
  }
  if (paren || i != n) return std::nullopt;
  return p;
}

template <class T>
std::optional<T> ParseIntegral(std::string_view text, NumberStyle style, const Culture& c) {
  auto p = ParseText(text, style, c, false);
  if (!p) return std::nullopt;
  std::string intDigits = p->mantissa, frac;
  if (size_t dot = intDigits.find('.'); dot != std::string::npos) {
    frac = intDigits.substr(dot + 1);
    intDigits.resize(dot);
  }
  // An exponent moves digits between the parts; what stays in the fraction must be zero.
  if (p->exponent > 0) {
    for (long k = 0; k < p->exponent; ++k) {
      intDigits += frac.empty() ? '0' : frac[0];
      if (!frac.empty()) frac.erase(0, 1);
      if (intDigits.size() > 40 && intDigits.find_first_not_of('0') != std::string::npos) return std::nullopt;
    }
  } else if (p->exponent < 0) {
    for (long k = 0; k < -p->exponent; ++k) {
      frac.insert(frac.begin(), intDigits.empty() ? '0' : intDigits.back());
      if (!intDigits.empty()) intDigits.pop_back();
    }
  }
  if (frac.find_first_not_of('0') != std::string::npos) return std::nullopt;
  using U = std::make_unsigned_t<T>;
  U limit =
      p->negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : static_cast<U>(std::numeric_limits<T>::max());
  U value = 0;
  for (char ch : intDigits) {
    U d = static_cast<U>(ch - '0');
    if (value > (limit - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  if (p->negative) return static_cast<T>(static_cast<U>(0) - value);
  return static_cast<T>(value);
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, NumberStyle style, const Culture& c) {
  auto p = ParseText(text, style, c, true);
  if (!p) return std::nullopt;
  if (p->special) return static_cast<T>(p->specialValue);
  std::string s = p->mantissa;
  if (s.front() == '.') s.insert(s.begin(), '0');
  if (s.back() == '.') s.pop_back();
  s += 'e' + std::to_string(p->exponent);
  T value{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range: a tiny magnitude reads as zero, a huge one is an overflow.
    std::string m = p->mantissa;
    size_t dot = m.find('.');
    long intLen = static_cast<long>(dot == std::string::npos ? m.size() : dot);
    size_t first = m.find_first_not_of("0.");
    long position =
        static_cast<long>(first) < intLen ? intLen - static_cast<long>(first) : intLen - static_cast<long>(first) + 1;
    if (first != std::string::npos && position + p->exponent > 0) return std::nullopt;
    value = 0;
  } else if (r.ec != std::errc()) {
    return std::nullopt;
  }
  return p->negative ? -value : value;
}

}  // namespace

std::optional<int32_t> Number::TryParseInt(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseIntegral<int32_t>(text, style, c);
}
std::optional<int64_t> Number::TryParseLong(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseIntegral<int64_t>(text, style, c);
}
std::optional<float> Number::TryParseFloat(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseFloating<float>(text, style, c);
}
std::optional<double> Number::TryParseDouble(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseFloating<double>(text, style, c);
}

}  // namespace engine
