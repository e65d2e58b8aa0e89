/*
 * Does decimal arithmetic by widening 96-bit mantissas to 256 bits, computing there and narrowing
 * the result again. Addition, subtraction and comparison first bring both operands to one scale
 * through Align. Sums, products and rounded-up quotients go back through Normalize, which sheds
 * digits until the value fits. Floats and doubles pass through printed text, so that only a fixed
 * number of significant digits is kept. FromParts guards the range of mantissa and scale and keeps
 * zero from carrying a minus sign.
 */
#include "engine/math/Decimal.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

using Mantissa = Decimal::Mantissa;

// Unsigned 256-bit work value in 32-bit limbs, low first: wide enough for a
// product of two mantissas and for a mantissa raised by 10^28.
struct Wide {
  std::array<uint32_t, 8> limb{};

  static Wide Of(Mantissa v) {
    Wide w;
    for (int i = 0; i < 4; ++i) w.limb[i] = static_cast<uint32_t>(v >> (32 * i));
    return w;
  }
  bool IsZero() const {
    for (uint32_t l : limb)
      if (l) return false;
    return true;
  }
  bool IsOdd() const { return limb[0] & 1; }
  // Above 96 bits.
  bool Exceeds96() const { return limb[3] || limb[4] || limb[5] || limb[6] || limb[7]; }
  // Limbs 4 to 7 are ignored, so callers check Exceeds96 first.
  Mantissa Low128() const {
    Mantissa v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 32) | limb[i];
    return v;
  }
  void MulSmall(uint32_t f) {
    uint64_t carry = 0;
    for (uint32_t& l : limb) {
      uint64_t p = static_cast<uint64_t>(l) * f + carry;
      l = static_cast<uint32_t>(p);
      carry = p >> 32;
    }
    // A carry out of the top limb would be a lost digit, so it throws instead of wrapping.
    if (carry) throw DecimalOverflow("Value was either too large or too small for a Decimal.");
  }
  void AddSmall(uint32_t a) {
    uint64_t carry = a;
    for (uint32_t& l : limb) {
      if (!carry) return;
      uint64_t s = static_cast<uint64_t>(l) + carry;
      l = static_cast<uint32_t>(s);
      carry = s >> 32;
    }
  }
  // Divides in place from the top limb down and returns the remainder. Since rem stays below d,
  // each partial quotient fits 32 bits. With d = 10 the remainder is the last decimal digit.
  uint32_t DivSmall(uint32_t d) {
    uint64_t rem = 0;
    for (int i = 7; i >= 0; --i) {
      uint64_t cur = (rem << 32) | limb[i];
      limb[i] = static_cast<uint32_t>(cur / d);
      rem = cur % d;
    }
    return static_cast<uint32_t>(rem);
  }
  static Wide Mul(const Wide& a, const Wide& b) {
    Wide r;
    // Schoolbook multiplication. Limbs past the eighth are dropped, which loses nothing for two
    // 96-bit mantissas, whose product needs at most 192 bits. The sum in cur cannot overflow:
    // (2^32-1)^2 plus two more 32-bit values is at most 2^64-1.
    for (int i = 0; i < 8; ++i) {
      uint64_t carry = 0;
      for (int j = 0; i + j < 8; ++j) {
        uint64_t cur = static_cast<uint64_t>(a.limb[i]) * b.limb[j] + r.limb[i + j] + carry;
        r.limb[i + j] = static_cast<uint32_t>(cur);
        carry = cur >> 32;
      }
    }
    return r;
  }
  static int Compare(const Wide& a, const Wide& b) {
    for (int i = 7; i >= 0; --i)
      if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
  }
  static Wide Add(const Wide& a, const Wide& b) {
    Wide r;
    uint64_t carry = 0;
    for (int i = 0; i < 8; ++i) {
      uint64_t s = static_cast<uint64_t>(a.limb[i]) + b.limb[i] + carry;
      r.limb[i] = static_cast<uint32_t>(s);
      carry = s >> 32;
    }
    return r;
  }
  // a - b for a >= b.
  static Wide Sub(const Wide& a, const Wide& b) {
    Wide r;
    int64_t borrow = 0;
    for (int i = 0; i < 8; ++i) {
      int64_t d = static_cast<int64_t>(a.limb[i]) - b.limb[i] - borrow;
      borrow = d < 0;
      r.limb[i] = static_cast<uint32_t>(d + (borrow ? (int64_t{1} << 32) : 0));
    }
    return r;
  }
};

[[noreturn]] void Overflow() { throw DecimalOverflow("Value was either too large or too small for a Decimal."); }

// Scales stop at 28 and 10^28 needs 94 bits, so the product stays within the 128-bit mantissa
// type.
Mantissa Pow10(int n) {
  Mantissa p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// Scales the work value down until it fits 96 bits with a scale of at most
// 28, rounding the dropped digits half to even.
Decimal Normalize(Wide v, int scale, bool negative) {
  // last holds the digit dropped most recently, and sticky records whether a non-zero digit went
  // before it. Together they tell an exact half from slightly more: 25 at scale 29 becomes 2 at
  // scale 28, a tie that stays even, while 251 at scale 30 becomes 3.
  uint32_t last = 0;
  bool sticky = false;
  auto dropDigit = [&] {
    sticky = sticky || last != 0;
    last = v.DivSmall(10);
    --scale;
  };
  while (scale > Decimal::kMaxScale || (scale > 0 && v.Exceeds96())) dropDigit();
  if (last > 5 || (last == 5 && (sticky || v.IsOdd()))) {
    v.AddSmall(1);
    // Rounding up may carry past 96 bits: one more digit goes.
    if (v.Exceeds96() && scale > 0) {
      // The value is exactly 2^96 here, with no fraction left from the first rounding, so the
      // record of dropped digits starts afresh.
      last = 0;
      sticky = false;
      dropDigit();
      if (last > 5 || (last == 5 && (sticky || v.IsOdd()))) v.AddSmall(1);
    }
  }
  // With the scale at 0 there are no more fraction digits to give up, so a value that is still too
  // wide cannot be represented.
  if (v.Exceeds96()) Overflow();
  return Decimal::FromParts(v.Low128(), negative, scale);
}

// For 0.1f the text is "1.000000e-01": digits 1000000, count 7, power -7. Stripping zeros leaves 1
// and power -1, that is mantissa 1 at scale 1.
Decimal FromScientific(const char* text) {
  // "d.ddddde±x": the digits as an integer, then the power of ten.
  Mantissa digits = 0;
  int count = 0;
  bool negative = false;
  const char* p = text;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p) {
    if (*p == '.') continue;
    digits = digits * 10 + static_cast<unsigned>(*p - '0');
    ++count;
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  int power = exponent - (count - 1);  // value = digits × 10^power
  // Zeros are stripped only while power is negative. Past that point they belong to the whole
  // part, as in 1500.
  while (digits != 0 && digits % 10 == 0 && power < 0) {
    digits /= 10;
    ++power;
  }
  if (digits == 0) return Decimal();
  Wide w = Wide::Of(digits);
  if (power >= 0) {
    for (int i = 0; i < power; ++i) w.MulSmall(10);
    if (w.Exceeds96()) Overflow();
    return Decimal::FromParts(w.Low128(), negative, 0);
  }
  // Below 1e-28 nothing is left: the digits round away.
  if (-power > Decimal::kMaxScale + count + 1) return Decimal();
  Decimal d = Normalize(w, -power, negative);
  // Drop the zeros that rounding left behind.
  Mantissa m = d.MantissaValue();
  int s = d.Scale();
  // Rounding can create new zeros: 9.96e-28 is cut to 10 at scale 28, which ends as 1 at scale 27.
  while (s > 0 && m % 10 == 0) {
    m /= 10;
    --s;
  }
  return Decimal::FromParts(m, negative, s);
}

Decimal FromBinary(double value, int digits) {
  if (!std::isfinite(value)) Overflow();
  // The literal is 2^96 as a double, the first value above the largest mantissa.
  if (std::fabs(value) >= 7.9228162514264338e28) Overflow();
  char text[64];
  // The %e format prints one digit before the point, hence digits - 1 after it.
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  return FromScientific(text);
}

// Both values raised to the larger scale, as work values.
void Align(const Decimal& a, const Decimal& b, Wide& wa, Wide& wb, int& scale) {
  wa = Wide::Of(a.MantissaValue());
  wb = Wide::Of(b.MantissaValue());
  scale = std::max(a.Scale(), b.Scale());
  for (int i = a.Scale(); i < scale; ++i) wa.MulSmall(10);
  for (int i = b.Scale(); i < scale; ++i) wb.MulSmall(10);
}

// Works on magnitudes with separate signs, so subtraction is just addition with b's sign flipped.
// For 1.5 - 0.25, Align gives 150 and 25 at scale 2, and the result is 125, or 1.25. Unequal signs
// subtract the smaller magnitude from the larger, as Wide::Sub requires, and take the larger one's
// sign.
Decimal AddSigned(const Decimal& a, bool negA, const Decimal& b, bool negB) {
  Wide wa, wb;
  int scale = 0;
  Align(a, b, wa, wb, scale);
  if (negA == negB) return Normalize(Wide::Add(wa, wb), scale, negA);
  const int c = Wide::Compare(wa, wb);
  // Equal magnitudes cancel to a zero that keeps the common scale: 1.50 - 1.5 is 0.00.
  if (c == 0) return Decimal::FromParts(0, false, scale);
  if (c > 0) return Normalize(Wide::Sub(wa, wb), scale, negA);
  return Normalize(Wide::Sub(wb, wa), scale, negB);
}

}  // namespace

Decimal Decimal::FromFloat(float value) { return FromBinary(value, 7); }
Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }

Decimal Decimal::FromParts(Mantissa mantissa, bool negative, int scale) {
  if (mantissa > kMaxMantissa || scale < 0 || scale > kMaxScale) Overflow();
  Decimal d;
  d.mantissa_ = mantissa;
  // Zero is stored as non-negative whatever sign the caller passes.
  d.negative_ = negative && mantissa != 0;
  d.scale_ = scale;
  return d;
}

Decimal Decimal::operator-() const { return FromParts(mantissa_, !negative_, scale_); }

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, a.IsNegative(), b, b.IsNegative()); }
Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, a.IsNegative(), b, !b.IsNegative()); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  Wide p = Wide::Mul(Wide::Of(a.mantissa_), Wide::Of(b.mantissa_));
  // The scales add up to as much as 56; Normalize brings them back to 28 or less.
  return Normalize(p, a.scale_ + b.scale_, a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.mantissa_ == 0) throw DecimalDivideByZero("Attempted to divide by zero.");
  const bool negative = a.IsNegative() != b.IsNegative();
  const Mantissa d = b.mantissa_;
  Mantissa q = a.mantissa_ / d;
  Mantissa r = a.mantissa_ % d;
  // A divisor with more decimals than the dividend makes this negative. 1 / 0.5 starts with q = 0,
  // r = 1 and scale -1, and the one owed digit gives q = 2 at scale 0.
  int scale = a.scale_ - b.scale_;
  // Long division, one decimal digit at a time: the digits a negative scale
  // asks for are owed, the rest are taken while they fit.
  auto nextDigit = [&](bool owed) {
    // r is below d, so r * 10 stays far inside 128 bits. For 1 / 8, q runs 0, 1, 12, 125 until r
    // is 0 at scale 3.
    const Mantissa next = q * 10 + (r * 10) / d;
    if (next > Decimal::kMaxMantissa) {
      if (owed) Overflow();
      return false;
    }
    q = next;
    r = (r * 10) % d;
    ++scale;
    return true;
  };
  while (scale < 0) nextDigit(true);
  while (r != 0 && scale < Decimal::kMaxScale)
    if (!nextDigit(false)) break;
  if (r != 0) {
    // Comparing twice the remainder with the divisor decides the rounding without computing
    // another digit; an exact half goes to the even q.
    const Mantissa twice = r * 2;
    if (twice > d || (twice == d && (q & 1))) {
      Wide w = Wide::Of(q);
      w.AddSmall(1);
      // The added 1 may carry q to 2^96, which Normalize then shortens by a digit, or rejects when
      // the scale is 0.
      return Normalize(w, scale, negative);
    }
  }
  return Decimal::FromParts(q, negative, scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const bool na = a.IsNegative(), nb = b.IsNegative();
  if (a.IsZero() && b.IsZero()) return std::strong_ordering::equal;
  if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
  Wide wa, wb;
  int scale = 0;
  Align(a, b, wa, wb, scale);
  int c = Wide::Compare(wa, wb);
  // Of two negative numbers the one with the larger magnitude is the smaller.
  if (na) c = -c;
  return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

Decimal Decimal::Abs() const { return FromParts(mantissa_, false, scale_); }

Decimal Decimal::Truncate() const { return FromParts(mantissa_ / Pow10(scale_), negative_, 0); }

int64_t Decimal::ToInt64() const {
  const Mantissa whole = mantissa_ / Pow10(scale_);
  // The negative side reaches one further, to -2^63. Negating in 128 bits below keeps that last
  // value from overflowing.
  const Mantissa limit = static_cast<Mantissa>(std::numeric_limits<int64_t>::max()) + (IsNegative() ? 1 : 0);
  if (whole > limit) Overflow();
  return IsNegative() ? static_cast<int64_t>(-static_cast<__int128>(whole)) : static_cast<int64_t>(whole);
}

int32_t Decimal::ToInt32() const {
  const int64_t v = ToInt64();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) Overflow();
  return static_cast<int32_t>(v);
}

int64_t Decimal::RoundToInt64() const {
  if (scale_ == 0) return ToInt64();
  const Mantissa p = Pow10(scale_);
  Mantissa whole = mantissa_ / p;
  const Mantissa rest = mantissa_ % p;
  // The scale is at least 1 here, so p is even and half is exact. 2.5 gives whole 2 and rest 5, a
  // tie that stays at 2, while 3.5 goes to 4. The sign is applied afterwards, so -2.5 gives -2.
  const Mantissa half = p / 2;
  if (rest > half || (rest == half && (whole & 1))) ++whole;
  return FromParts(whole, negative_, 0).ToInt64();
}

double Decimal::ToDouble() const {
  const long double v = static_cast<long double>(mantissa_) / std::pow(10.0L, scale_);
  return static_cast<double>(IsNegative() ? -v : v);
}

std::string Decimal::ToString() const {
  std::string digits;
  Mantissa m = mantissa_;
  // Running the body before the test gives zero its single digit.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  while (static_cast<int>(digits.size()) <= scale_) digits.insert(digits.begin(), '0');
  // The padding above leaves at least one digit before the point: mantissa 1 at scale 3 becomes
  // "0001" and then "0.001".
  if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
  return IsNegative() ? "-" + digits : digits;
}

}  // namespace engine
