/*
 * Writes numbers as text and reads them back, with symbols taken from a Culture. To format, a
 * NumberValue becomes a Digits, which is rounded and then laid out by a standard one-letter format
 * or by a custom pattern that is split, parsed into tokens and rendered. Rounding must come before
 * layout, because the layout helpers only copy digits and because rounding to zero drops the sign.
 * Parsing first reduces the text to sign, mantissa and exponent in ParseText, then builds an
 * integer or floating value. Bad formats throw FormatError, while unreadable input gives an empty
 * optional.
 */
#include "engine/text/Number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/text/Str.h"

namespace engine {

namespace {

// value = 0.d1d2d3... x 10^scale; digits carry no leading or trailing zeros,
// and no digits is zero. On the stack: the most any format asks for is 99
// significant digits ("G99").
struct Digits {
  static constexpr int kCapacity = 104;
  bool negative = false;
  int count = 0;
  int scale = 0;
  char digits[kCapacity] = {};

  bool Empty() const { return count == 0; }
  // Zero outside the digits held.
  char At(long index) const { return index >= 0 && index < count ? digits[index] : '0'; }
  // index must lie between 0 and count; a larger one would turn the length into a huge unsigned
  // number.
  std::string_view From(int index) const { return {digits + index, static_cast<size_t>(count - index)}; }
};

// Trailing zeros go without touching the scale, but each leading zero removed lowers it by one:
// "0050" at scale 4 becomes "5" at scale 2, still 50.
void TrimZeros(Digits& d) {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  int lead = 0;
  while (lead < d.count && d.digits[lead] == '0') ++lead;
  if (lead) {
    std::copy(d.digits + lead, d.digits + d.count, d.digits);
    d.count -= lead;
    d.scale -= lead;
  }
  // Gives zero a single form. With a leftover positive scale, AppendIntegerDigits would write a
  // row of zeros instead of one.
  if (d.count == 0) d.scale = 0;
}

// Takes the digits and exponent of a "d.ddde+x" text.
void ReadScientific(Digits& d, std::string_view s) {
  // Expects an empty Digits and a text that contains an 'e'. "1.25e+02" yields the digits 125 and
  // exponent 2, so the scale is 3: 0.125 x 10^3.
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits[d.count++] = s[i];
  size_t at = e + 1;
  // from_chars accepts a minus sign but refuses a plus.
  if (at < s.size() && s[at] == '+') ++at;
  int exponent = 0;
  std::from_chars(s.data() + at, s.data() + s.size(), exponent);
  d.scale = exponent + 1;
  TrimZeros(d);
}

// Zero skips to_chars and so stays without digits or sign. 1200 starts as four digits at scale 4;
// TrimZeros cuts them to "12" and leaves the scale alone.
Digits FromUnsigned(uint64_t v, bool negative) {
  Digits d;
  d.negative = negative && v != 0;
  if (v != 0) {
    d.count = static_cast<int>(std::to_chars(d.digits, d.digits + Digits::kCapacity, v).ptr - d.digits);
    d.scale = d.count;
  }
  TrimZeros(d);
  return d;
}

// Decimal digits of a floating value at a given number of significant digits,
// correctly rounded from the binary value.
Digits FromFloating(double v, int precision) {
  // precision must be at least 1, as one digit always stands before the point. A single 0.1
  // arrives here as the double 0.10000000149; at 7 digits it reads 1000000 and is trimmed to 1.
  Digits d;
  d.negative = std::signbit(v);
  if (v == 0) {
    d.negative = false;
    return d;
  }
  // The longest case, 99 digits with a point and an exponent such as e-308, takes 105 of these 120
  // characters.
  char buf[Digits::kCapacity + 16];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision - 1);
  ReadScientific(d, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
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
  // The cast to float selects the overload that searches for the shortest float text. Handled as a
  // double, the single 0.1 would come out as 0.10000000149011612.
  char buf[64];
  auto r = single
               ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(std::fabs(v)), std::chars_format::scientific)
               : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  ReadScientific(d, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  return d;
}

// Rounds half away from zero so that `decimals` digits remain after the point.
void RoundAt(Digits& d, int decimals) {
  // keep is the number of stored digits that survive. 12.345 to two decimals has scale 2, so keep
  // is 4 and the fifth digit, a 5, rounds the result up to 12.35. If keep reaches count there is
  // nothing to cut, and At supplies the missing zeros.
  const long keep = static_cast<long>(d.scale) + decimals;
  if (keep >= d.count) return;
  // Here the value is below a tenth of the last place kept, so it cannot round up.
  if (keep < 0) {
    d.count = 0;
  } else {
    const bool up = d.digits[keep] >= '5';
    d.count = static_cast<int>(keep);
    if (up) {
      // Each 9 becomes 0 and passes the carry left. If it runs off the front, a 1 is put in and
      // the scale grows: 9.96 to one decimal goes from "99" to "00" to "100" at scale 2, which is
      // 10.0. With keep at 0, as for 0.6 to no decimals, the same branch produces the single digit
      // 1.
      long i = keep - 1;
      while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
      if (i < 0) {
        // At least one digit was dropped just before, so moving the rest by one place stays inside
        // the array.
        std::copy_backward(d.digits, d.digits + d.count, d.digits + d.count + 1);
        d.digits[0] = '1';
        ++d.count;
        ++d.scale;
      } else {
        ++d.digits[i];
      }
    }
  }
  TrimZeros(d);
  if (d.Empty()) d.negative = false;  // a value rounded to zero loses its sign
}

// Rounds to a count of significant digits.
void RoundSignificant(Digits& d, int significant) { RoundAt(d, significant - d.scale); }

// The integer digits, "0" when there are none, optionally grouped; no sign.
void AppendIntegerDigits(std::string& out, const Digits& d, bool grouped, const Culture& c) {
  // A value below one has a scale of zero or less. Digits beyond the scale are not looked at here,
  // so the caller must have rounded already.
  if (d.scale <= 0) {
    out += '0';
    return;
  }
  for (int k = 0; k < d.scale; ++k) {
    out += d.At(k);
    // Counts the digits still to come, which puts separators after the 1 and the 4 of 1234567.
    const int left = d.scale - 1 - k;
    if (grouped && left > 0 && left % 3 == 0) out.append(c.groupSeparator);
  }
}

// "ddd.fff" with `decimals` fraction digits, optionally grouped; no sign.
void AppendFixed(std::string& out, const Digits& d, int decimals, bool grouped, const Culture& c) {
  AppendIntegerDigits(out, d, grouped, c);
  if (decimals <= 0) return;
  out.append(c.decimalSeparator);
  // 0.05 is the digit 5 at scale -1, so two decimals read At(-1), a zero, and then At(0), the 5.
  for (int k = 0; k < decimals; ++k) out += d.At(static_cast<long>(d.scale) + k);
}

// minDigits pads but does not cut: -5 with two digits gives "E-05", while an exponent of 100 keeps
// all three digits.
void AppendExponent(std::string& out, int exp, char letter, int minDigits, bool plusSign, const Culture& c) {
  out += letter;
  if (exp < 0) out.append(c.negativeSign);
  else if (plusSign) out.append(c.positiveSign);
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, exp < 0 ? -exp : exp);
  const int length = static_cast<int>(r.ptr - buf);
  if (length < minDigits) out.append(static_cast<size_t>(minDigits - length), '0');
  out.append(buf, static_cast<size_t>(length));
}

// General form: fixed while -5 < exponent < precision, otherwise d.dddE+XX.
void AppendGeneral(std::string& out, const Digits& d, int precision, char expLetter, const Culture& c) {
  // The caller has already rounded to precision. 0.00012 holds "12" at scale -3 with exponent -4,
  // so three zeros follow the separator. The digits 123 with exponent 6 and precision 3 give
  // 1.23E+06.
  if (d.Empty()) {
    out += '0';
    return;
  }
  if (d.negative) out.append(c.negativeSign);
  const int exp = d.scale - 1;
  if (exp > -5 && exp < precision) {
    if (d.scale <= 0) {
      out += '0';
      out.append(c.decimalSeparator).append(static_cast<size_t>(-d.scale), '0').append(d.From(0));
    } else {
      AppendIntegerDigits(out, d, false, c);
      // Since trailing zeros are trimmed, a fraction exists only when count exceeds scale; 100 is
      // one digit at scale 3 and gets no separator.
      if (d.count > d.scale) out.append(c.decimalSeparator).append(d.From(d.scale));
    }
  } else {
    out += d.digits[0];
    if (d.count > 1) out.append(c.decimalSeparator).append(d.From(1));
    AppendExponent(out, exp, expLetter, 2, true, c);
  }
}

// A culture's percent or currency pattern, with `number` writing the n.
template <class WriteNumber>
void AppendPattern(std::string& out, std::string_view pattern, const Culture& c, WriteNumber number) {
  // number() writes unsigned digits, because the pattern decides where the sign goes: "-$n" puts
  // it before the currency symbol. Other bytes pass through unchanged, including those of
  // multi-byte characters.
  for (char ch : pattern) {
    if (ch == 'n') number();
    else if (ch == '%') out.append(c.percentSymbol);
    else if (ch == '$') out.append(c.currencySymbol);
    else if (ch == '-') out.append(c.negativeSign);
    else out += ch;
  }
}

bool IsInteger(const NumberValue& v) {
  return v.kind == NumberValue::Kind::Signed || v.kind == NumberValue::Kind::Unsigned;
}

Digits ExactInteger(const NumberValue& v) {
  if (v.kind == NumberValue::Kind::Unsigned) return FromUnsigned(v.u, false);
  // The negation is done in unsigned arithmetic because the lowest int64_t has no positive
  // counterpart; it correctly becomes 9223372036854775808.
  uint64_t mag = v.i < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v.i) : static_cast<uint64_t>(v.i);
  return FromUnsigned(mag, v.i < 0);
}

// Digits a format starts from: exact for integers, 7 or 15 significant for floats.
Digits Source(const NumberValue& v) {
  if (IsInteger(v)) return ExactInteger(v);
  // Stopping at 15 digits hides binary noise, so the double sum 0.1 + 0.2 starts from 0.3 and not
  // from 0.30000000000000004.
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
  // A token's text is a view into the format string, so tokens must not outlive that string.
  enum Type { Digit, Point, Comma, Literal, Percent, PerMille, Exponent } type = Literal;
  char ch = 0;            // '0' or '#' for digits
  std::string_view text;  // literal text, within the format
  int expDigits = 0;      // exponent: minimum digits
  bool expPlus = false;
  char expLetter = 'E';
  Token(Type t, char c = 0, std::string_view s = {}) : type(t), ch(c), text(s) {}
};

// The tokens of one section, on the stack for any pattern a translation
// writes; longer ones spill to the heap.
class PatternTokens {
 public:
  PatternTokens() {}  // the stack room stays unwritten until tokens come
  PatternTokens(const PatternTokens&) = delete;
  PatternTokens& operator=(const PatternTokens&) = delete;

  void push_back(const Token& t) {
    // An empty spill_ means the inline array is in use. The 33rd token copies the 32 inline ones
    // to the vector, and later ones follow them there, so begin() and size_ describe one unbroken
    // run in either case.
    if (spill_.empty() && size_ < kInline) {
      std::construct_at(inline_ + size_++, t);
      return;
    }
    if (spill_.empty()) spill_.assign(inline_, inline_ + size_);
    spill_.push_back(t);
    ++size_;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Token* begin() { return spill_.empty() ? inline_ : spill_.data(); }
  const Token* begin() const { return spill_.empty() ? inline_ : spill_.data(); }
  const Token* end() const { return begin() + size_; }
  Token& operator[](size_t i) { return begin()[i]; }
  // Needs at least one token. A following push_back can move the tokens, so the reference must not
  // be held across it.
  Token& back() { return begin()[size_ - 1]; }

 private:
  static constexpr size_t kInline = 32;
  union {
    Token inline_[kInline];
  };
  std::vector<Token> spill_;
  size_t size_ = 0;
};

struct Section {
  PatternTokens tokens;
  // firstZero is the index, from the left, of the first '0' among the integer placeholders, and
  // minFrac the number of fraction digits written even when they are zero. "#0.0#" gives 2, 1, 2
  // and 1 in the order declared.
  int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, minFrac = 0;
  bool grouping = false;
  int scaleShift = 0;  // decimal exponent applied for %, per mille and scaling commas
  bool hasPoint = false;
  bool scientific = false;
};

// At most three sections: positive, negative, zero; the rest is dropped.
size_t SplitSections(std::string_view f, std::array<std::string_view, 3>& parts) {
  // Quotes and backslashes are read by the same rules as in ParseSection, so a ';' in literal text
  // does not split. Inside quotes a backslash is an ordinary character. An empty format still
  // yields one empty part.
  size_t count = 0, start = 0;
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
      parts[count++] = f.substr(start, i - start);
      start = i + 1;
      // Leaves before a further section could be written past the end of parts.
      if (count == parts.size()) return count;
    }
  }
  parts[count++] = f.substr(start);
  return count;
}

// Works in passes: characters become tokens first, then placeholders are counted, then commas are
// judged. The commas need the finished list, because their meaning depends on what follows them.
void ParseSection(std::string_view f, Section& s) {
  auto literal = [&](std::string_view t) {
    if (!s.tokens.empty()) {
      Token& last = s.tokens.back();
      // Joins literals that touch in the format, so "kg" takes one token and not two. An escaped
      // or quoted literal does not join the text before it, as the backslash or quote lies between
      // them.
      if (last.type == Token::Literal && last.text.data() + last.text.size() == t.data()) {
        last.text = std::string_view(last.text.data(), last.text.size() + t.size());
        return;
      }
    }
    s.tokens.push_back({Token::Literal, 0, t});
  };
  for (size_t i = 0; i < f.size(); ++i) {
    char ch = f[i];
    if (ch == '0' || ch == '#') {
      s.tokens.push_back({Token::Digit, ch});
    } else if (ch == '.') {
      if (s.hasPoint) continue;  // only the first point counts
      s.hasPoint = true;
      s.tokens.push_back({Token::Point});
    } else if (ch == ',') {
      s.tokens.push_back({Token::Comma});
    } else if (ch == '%') {
      // Only an unquoted, unescaped percent sign gets here and scales the number; otherwise it is
      // plain literal text.
      s.tokens.push_back({Token::Percent});
    } else if (f.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
      s.tokens.push_back({Token::PerMille, 0, f.substr(i, 3)});
      i += 2;
    } else if (ch == 'E' || ch == 'e') {
      size_t j = i + 1;
      bool plus = false;
      // An exponent needs a '0' after the letter and optional sign. "E+00" gives two minimum
      // digits and a written plus; the E in "0 Euro" finds no zero and turns into literal text.
      if (j < f.size() && (f[j] == '+' || f[j] == '-')) plus = f[j++] == '+';
      size_t z = j;
      while (z < f.size() && f[z] == '0') ++z;
      if (z > j) {
        Token t{Token::Exponent};
        t.expDigits = static_cast<int>(z - j);
        t.expPlus = plus;
        t.expLetter = ch;
        s.tokens.push_back(t);
        // The loop's own increment then moves on to the first character after the zeros.
        i = z - 1;
      } else {
        literal(f.substr(i, 1));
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
      s.scientific = true;
      afterExponent = true;
    }
    if (t.type == Token::Point) inFraction = true;
    if (t.type == Token::Percent) s.scaleShift += 2;
    if (t.type == Token::PerMille) s.scaleShift += 3;
    // Placeholders behind the exponent are left out of the counts, and RenderSection skips them
    // too. The two must agree, or its digit positions would shift.
    if (t.type != Token::Digit || afterExponent) continue;
    if (inFraction) {
      // Remembers the last '0', which also forces the '#' before it: "0.0#0" ends with minFrac at
      // 3.
      if (t.ch == '0') lastZero = s.fracPlaceholders;
      ++s.fracPlaceholders;
    } else {
      if (t.ch == '0' && s.firstZero < 0) s.firstZero = s.intPlaceholders;
      ++s.intPlaceholders;
    }
  }
  s.minFrac = lastZero + 1;
  // Without any '0', no padding is asked for, so "#" writes nothing for zero.
  if (s.firstZero < 0) s.firstZero = s.intPlaceholders;
  // Commas: between integer placeholders they group; directly left of the
  // (explicit or implicit) point each one divides by a thousand.
  bool seenDigit = false;
  // In "#,##0,," the first comma has a digit after it and switches grouping on, while the closing
  // pair lowers scaleShift by 6. 1234567890 is therefore written as 1,235.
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
    // Resumes after the whole run of commas, so the run is not counted again from its second
    // comma.
    k = j - 1;
  }
}

void RenderSection(std::string& out, const Section& s, Digits d, bool withSign, const Culture& c) {
  // The sign stands before the whole section, ahead of any literal text the section starts with.
  if (withSign && d.negative) out.append(c.negativeSign);
  int exponentValue = 0;
  if (s.scientific && !d.Empty()) {
    // Scientific: as many integer digits as placeholders (at least one).
    int intDigits = std::max(1, s.intPlaceholders);
    // 1234 in "0.00E+00" arrives rounded to 123 at scale 4. One integer digit leaves exponent 3
    // and scale 1, which gives 1.23E+03.
    exponentValue = d.scale - intDigits;
    d.scale = intDigits;
  }
  // The integer digits, padded with zeros to the placeholders that ask for them.
  const int held = std::max(d.scale, 0);
  // L is the number of integer digits to write, N the number of placeholders for them, and pad the
  // zeros in front. 5 in "000" has L 3 and pad 2, so it becomes 005.
  const int L = std::max(held, s.intPlaceholders - s.firstZero), N = s.intPlaceholders;
  const int pad = L - held;
  auto fraction = [&](int k) { return d.At(static_cast<long>(d.scale) + k); };
  int keepFrac = s.minFrac;
  // Searches from the right for a nonzero digit beyond the required ones: 1.25 in "0.0##" keeps
  // two decimals.
  for (int k = s.fracPlaceholders - 1; k >= keepFrac; --k)
    if (fraction(k) != '0') {
      keepFrac = k + 1;
      break;
    }

  auto emitDigit = [&](int pos) {  // pos counts from the right, 0 = units
    const int index = L - 1 - pos;
    out += index < pad ? '0' : d.At(index - pad);
    if (s.grouping && pos > 0 && pos % 3 == 0) out.append(c.groupSeparator);
  };
  int intSeen = 0, fracSeen = 0;
  bool inFraction = false, afterExponent = false, leadingDone = false;
  // Integer digits that outnumber the placeholders are written once, at the first placeholder, or
  // at the point or exponent if that comes first. 1234 in "0-0" writes 12 here, then 3, the dash
  // and 4, giving 123-4.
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
          // A '#' to the left of the number's first digit has a position of L or more and writes
          // nothing.
          if (pos < L) emitDigit(pos);
        } else {
          if (fracSeen < keepFrac) out += fraction(fracSeen);
          ++fracSeen;
        }
        break;
      case Token::Point:
        emitLeading();
        inFraction = true;
        // 2 in "0.##" has no fraction digit to show and ends without a separator.
        if (keepFrac > 0) out.append(c.decimalSeparator);
        break;
      case Token::Comma: break;
      case Token::Literal:
      case Token::PerMille: out.append(t.text); break;
      case Token::Percent: out.append(c.percentSymbol); break;
      case Token::Exponent:
        emitLeading();
        afterExponent = true;
        AppendExponent(out, exponentValue, t.expLetter, t.expDigits, t.expPlus, c);
        break;
    }
  }
}

void AppendCustom(std::string& out, const NumberValue& v, std::string_view format, const Culture& c) {
  std::array<std::string_view, 3> parts;
  const size_t count = SplitSections(format, parts);
  const Digits src = Source(v);
  // Each section rounds a fresh copy of src, since sections may differ in decimals and scaling.
  // Scaling comes first, so 0.1234 in "0.0%" becomes 12.34 and then 12.3.
  auto prepare = [&](const Section& s) {
    Digits d = src;
    if (!d.Empty()) d.scale += s.scaleShift;
    if (s.scientific && !d.Empty()) {
      // Every integer and fraction placeholder carries one significant digit in scientific form,
      // with at least one before the point.
      RoundSignificant(d, std::max(1, s.intPlaceholders) + s.fracPlaceholders);
    } else {
      RoundAt(d, s.fracPlaceholders);
    }
    return d;
  };
  // The negative section marks the sign itself: -5 in "0;(0)" gives (5). A value that rounds to
  // zero there goes on to the sections below, so -0.4 in "0;(0);nil" ends as nil. An empty
  // negative section leaves the work to the first one, with a sign.
  if (src.negative && count >= 2 && !parts[1].empty()) {
    Section s;
    ParseSection(parts[1], s);
    const Digits d = prepare(s);
    if (!d.Empty()) return RenderSection(out, s, d, false, c);
  }
  Section first;
  ParseSection(parts[0], first);
  const Digits d = prepare(first);
  // Tests the rounded value, so 0.3 in "0;(0);nil" also takes the zero section.
  if (d.Empty() && count == 3 && !parts[2].empty()) {
    Section zero;
    ParseSection(parts[2], zero);
    return RenderSection(out, zero, Digits{}, false, c);
  }
  RenderSection(out, first, d, true, c);
}

void AppendHex(std::string& out, const NumberValue& v, bool upper, int minDigits) {
  uint64_t bits = v.kind == NumberValue::Kind::Unsigned ? v.u : static_cast<uint64_t>(v.i);
  // Cuts a negative number's sign bits to its own width: -1 with 32 bits gives ffffffff and not
  // sixteen digits. Shifting by 64 would be undefined, so the full width skips the mask.
  if (v.bits < 64) bits &= (uint64_t{1} << v.bits) - 1;
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
  if (upper)
    for (char* p = buf; p < r.ptr; ++p)
      if (*p >= 'a') *p = static_cast<char>(*p - 'a' + 'A');
  const int length = static_cast<int>(r.ptr - buf);
  if (length < minDigits) out.append(static_cast<size_t>(minDigits - length), '0');
  out.append(buf, static_cast<size_t>(length));
}

void AppendNumberText(std::string& out, const NumberValue& v, std::string_view format, const Culture& c) {
  bool floating = !IsInteger(v);
  // NaN and the infinities have no digits to lay out, so they return their symbol whatever the
  // format says.
  if (floating && std::isnan(v.d)) return void(out.append(c.nanSymbol));
  if (floating && std::isinf(v.d))
    return void(out.append(v.d > 0 ? c.positiveInfinitySymbol : c.negativeInfinitySymbol));

  // A letter followed by up to two digits is a standard format.
  bool standard = !format.empty() && ((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z'));
  // -1 stands for no precision given, which must stay distinct from an explicit 0 as in "F0".
  int precision = -1;
  if (standard) {
    // "F2" stays a standard format, but "F100" is too long and "Fx" has a non-digit, so both are
    // read as custom patterns.
    if (format.size() > 3) standard = false;
    for (size_t i = 1; standard && i < format.size(); ++i) standard = format[i] >= '0' && format[i] <= '9';
    if (standard && format.size() > 1) {
      precision = 0;
      for (size_t i = 1; i < format.size(); ++i) precision = precision * 10 + (format[i] - '0');
    }
  }
  if (!format.empty() && !standard) return AppendCustom(out, v, format, c);

  char letter = format.empty() ? 'G' : format[0];
  switch (letter) {
    case 'G':
    case 'g': {
      char e = letter == 'g' ? 'e' : 'E';
      // Without a precision, or with "G0", an integer keeps all its digits and does not switch to
      // exponent form.
      if (!floating) {
        Digits d = ExactInteger(v);
        if (precision > 0) {
          RoundSignificant(d, precision);
          return AppendGeneral(out, d, precision, e, c);
        }
        if (d.negative) out.append(c.negativeSign);
        return AppendIntegerDigits(out, d, false, c);
      }
      int p = precision > 0 ? precision : DefaultPrecision(v);
      return AppendGeneral(out, FromFloating(v.d, p), p, e, c);
    }
    case 'R':
    case 'r': {
      if (!floating) return AppendNumberText(out, v, "D", c);
      bool single = v.kind == NumberValue::Kind::Single;
      Digits d = Shortest(v.d, single);
      // p cuts no digits here; it only sets the size at which AppendGeneral switches to exponent
      // form.
      int p = single ? (d.count <= 7 ? 7 : 9) : (d.count <= 15 ? 15 : 17);
      return AppendGeneral(out, d, p, 'E', c);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      Digits d = Source(v);
      int decimals = precision >= 0 ? precision : 2;
      // Rounding must come before the sign is written: -0.001 with "F2" becomes zero, loses its
      // sign and prints as 0.00.
      RoundAt(d, decimals);
      if (d.negative) out.append(c.negativeSign);
      return AppendFixed(out, d, decimals, letter == 'N' || letter == 'n', c);
    }
    case 'P':
    case 'p':
    case 'C':
    case 'c': {
      const bool percent = letter == 'P' || letter == 'p';
      Digits d = Source(v);
      // Multiplies by 100 by moving the scale, so no binary error is added. Zero is passed over to
      // keep its scale at 0.
      if (percent && !d.Empty()) d.scale += 2;
      int decimals = precision >= 0 ? precision : 2;
      RoundAt(d, decimals);
      // The pattern is chosen after rounding, so an amount that rounds to zero takes the positive
      // one.
      const std::string_view pattern = percent ? (d.negative ? c.percentNegativePattern : c.percentPositivePattern)
                                               : (d.negative ? c.currencyNegativePattern : c.currencyPositivePattern);
      return AppendPattern(out, pattern, c, [&] { AppendFixed(out, d, decimals, true, c); });
    }
    case 'E':
    case 'e': {
      Digits d = Source(v);
      int decimals = precision >= 0 ? precision : 6;
      // One digit stands before the point, hence the extra one: 12345 with "E2" is rounded to 123
      // and written as 1.23E+004.
      if (!d.Empty()) RoundSignificant(d, decimals + 1);
      if (d.negative) out.append(c.negativeSign);
      out += d.Empty() ? '0' : d.digits[0];
      if (decimals > 0) {
        out.append(c.decimalSeparator);
        for (int k = 1; k <= decimals; ++k) out += d.At(k);
      }
      return AppendExponent(out, d.Empty() ? 0 : d.scale - 1, letter, 3, true, c);
    }
    case 'D':
    case 'd': {
      if (floating) throw FormatError("format D applies to integers only");
      Digits d = ExactInteger(v);
      if (d.negative) out.append(c.negativeSign);
      // The scale gives the true length, as trailing zeros are not stored. The sign does not count
      // towards the padding: -42 with "D5" gives -00042.
      const int length = d.Empty() ? 1 : d.scale;
      if (precision > length) out.append(static_cast<size_t>(precision - length), '0');
      return AppendIntegerDigits(out, d, false, c);
    }
    case 'X':
    case 'x':
      if (floating) throw FormatError("format X applies to integers only");
      return AppendHex(out, v, letter == 'X', precision);
    default: throw FormatError("unknown number format '" + std::string(format) + "'");
  }
}

}  // namespace

void Number::AppendFormat(std::string& out, const NumberValue& v, std::string_view format, const Culture& c) {
  // Marks where this number begins, so that a throw takes back its partial text and leaves what
  // the caller had in out before.
  const size_t start = out.size();
  try {
    AppendNumberText(out, v, format, c);
  } catch (...) {
    out.resize(start);
    throw;
  }
}

std::string Number::Format(const NumberValue& v, std::string_view format, const Culture& c) {
  std::string out;
  AppendFormat(out, v, format, c);
  return out;
}

// ---- parsing ----------------------------------------------------------------

namespace {

// After a successful ParseText without special set, mantissa holds at least one digit, and its
// point is '.' whatever the culture uses.
struct Parsed {
  bool negative = false;
  std::string mantissa;  // digits with an optional '.', no signs
  long exponent = 0;
  bool special = false;  // NaN or infinity
  double specialValue = 0;
};

bool IsSpace(char ch) { return ch == ' ' || (ch >= 0x09 && ch <= 0x0D); }

bool Match(std::string_view text, size_t& i, std::string_view what) {
  // An empty symbol must not match. It would report success without moving i, and the digit loop
  // in ParseText would not end on an empty group separator.
  if (what.empty() || text.substr(i, what.size()) != what) return false;
  i += what.size();
  return true;
}

std::optional<Parsed> ParseText(std::string_view text, NumberStyle style, const Culture& c, bool allowSpecial) {
  Parsed p;
  size_t i = 0, n = text.size();
  auto has = [&](NumberStyle f) { return HasStyle(style, f); };
  if (allowSpecial) {
    // The whole trimmed text is compared before signs are read, so the minus in a negative
    // infinity symbol is not taken off first.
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
    // Each flag lets its element in once, so the loop ends after a few rounds even on a long run
    // of signs.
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
  // The position of group separators is not checked: with a comma, "1,2,34" reads as 1234. After
  // the decimal separator they are no longer accepted and end the number.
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
  // Catches empty text as well as a lone sign or point.
  if (!digits) return std::nullopt;
  if (has(NumberStyle::AllowExponent) && i < n && (text[i] == 'e' || text[i] == 'E')) {
    // Reads ahead with j and moves i only once a digit is found. In "5e" the letter thus stays
    // unread and the check for leftover text below refuses the input.
    size_t j = i + 1;
    bool negExp = false;
    if (Match(text, j, c.negativeSign)) negExp = true;
    else Match(text, j, c.positiveSign);
    if (j < n && text[j] >= '0' && text[j] <= '9') {
      long e = 0;
      while (j < n && text[j] >= '0' && text[j] <= '9') {
        // Further digits are consumed but ignored, which holds e to at most 999999 and prevents
        // overflow.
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
    // signSeen carries over from the leading part, so "-5-" leaves its second sign unread and
    // fails.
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
  // An opened parenthesis must have been closed, and nothing may remain after the number.
  if (paren || i != n) return std::nullopt;
  return p;
}

template <class T>
std::optional<T> ParseIntegral(std::string_view text, NumberStyle style, const Culture& c) {
  auto p = ParseText(text, style, c, false);
  if (!p) return std::nullopt;
  // Works on digit strings and not on a double, so large 64-bit values keep every digit.
  std::string intDigits = p->mantissa, frac;
  if (size_t dot = intDigits.find('.'); dot != std::string::npos) {
    frac = intDigits.substr(dot + 1);
    intDigits.resize(dot);
  }
  // An exponent moves digits between the parts; what stays in the fraction must be zero.
  if (p->exponent > 0) {
    // "1.50e1" moves the 5 across, leaving "15" and "0", and is accepted as 15; "1.5" keeps its 5
    // in the fraction and is refused.
    for (long k = 0; k < p->exponent; ++k) {
      intDigits += frac.empty() ? '0' : frac[0];
      if (!frac.empty()) frac.erase(0, 1);
      // Stops a huge exponent from appending zeros to a nonzero number up to the full count.
      if (intDigits.size() > 40 && intDigits.find_first_not_of('0') != std::string::npos) return std::nullopt;
    }
  } else if (p->exponent < 0) {
    // The reverse move: "1200e-2" ends with "12" before the point and "00" after it.
    for (long k = 0; k < -p->exponent; ++k) {
      frac.insert(frac.begin(), intDigits.empty() ? '0' : intDigits.back());
      if (!intDigits.empty()) intDigits.pop_back();
    }
  }
  if (frac.find_first_not_of('0') != std::string::npos) return std::nullopt;
  using U = std::make_unsigned_t<T>;
  // The negative side reaches one further: for int32_t the limits are 2147483648 and 2147483647.
  U limit =
      p->negative ? static_cast<U>(std::numeric_limits<T>::max()) + 1 : static_cast<U>(std::numeric_limits<T>::max());
  U value = 0;
  for (char ch : intDigits) {
    U d = static_cast<U>(ch - '0');
    // Tests before multiplying, so value cannot wrap. For 2147483648 the last step compares
    // 214748364 with (limit - 8) / 10, which is 214748363 without a minus, a refusal, and
    // 214748364 with one, which passes.
    if (value > (limit - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  // Negating in the unsigned type also covers the lowest value, whose magnitude does not fit in T.
  if (p->negative) return static_cast<T>(static_cast<U>(0) - value);
  return static_cast<T>(value);
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, NumberStyle style, const Culture& c) {
  auto p = ParseText(text, style, c, true);
  if (!p) return std::nullopt;
  if (p->special) return static_cast<T>(p->specialValue);
  std::string s = p->mantissa;
  // Evens out the ends of the mantissa, so ".5" is handed over as "0.5e0" and "5." as "5e0". The
  // sign stays out and is applied at the end.
  if (s.front() == '.') s.insert(s.begin(), '0');
  if (s.back() == '.') s.pop_back();
  s += 'e' + std::to_string(p->exponent);
  T value{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Out of range: a tiny magnitude reads as zero, a huge one is an overflow.
    std::string m = p->mantissa;
    // position is the place of the first nonzero digit relative to the point: 4 for "1234.5", 1
    // for "1" and -2 for "0.001". Adding the exponent shows the direction: "1e400" gives 401 and
    // fails, "1e-400" gives -399 and becomes zero.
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

// Text that breaks the style, has a nonzero fraction or does not fit the type gives an empty
// optional; nothing is clamped.
std::optional<int32_t> Number::TryParseInt(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseIntegral<int32_t>(text, style, c);
}
std::optional<int64_t> Number::TryParseLong(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseIntegral<int64_t>(text, style, c);
}
// Reads straight into a float, so the decimal text is rounded once and not first to a double.
std::optional<float> Number::TryParseFloat(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseFloating<float>(text, style, c);
}
std::optional<double> Number::TryParseDouble(std::string_view text, NumberStyle style, const Culture& c) {
  return ParseFloating<double>(text, style, c);
}

}  // namespace engine
