#pragma once
// A decimal number as the platform keeps money and chart times: a 96-bit
// integer mantissa, a sign and a power-of-ten scale of 0 to 28, so values
// such as 0.1 are exact. Results that need more digits are rounded half to
// even; results beyond the 96-bit range throw DecimalOverflow.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class DecimalOverflow : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

class DecimalDivideByZero : public std::domain_error {
 public:
  using std::domain_error::domain_error;
};

class Decimal {
 public:
  __extension__ typedef unsigned __int128 Mantissa;
  static constexpr int kMaxScale = 28;
  // 2^96 - 1.
  static constexpr Mantissa kMaxMantissa = (static_cast<Mantissa>(1) << 96) - 1;

  constexpr Decimal() = default;
  // Whole numbers convert exactly.
  constexpr Decimal(int v) : Decimal(static_cast<int64_t>(v)) {}
  constexpr Decimal(int64_t v)
      : mantissa_(v < 0 ? static_cast<Mantissa>(-(v + 1)) + 1 : static_cast<Mantissa>(v)), negative_(v < 0) {}

  // The float's value to at most 7 significant digits (a double's to 15),
  // trailing zeros dropped; NaN, infinities and values beyond the range throw
  // DecimalOverflow, values below 1e-28 become 0.
  static Decimal FromFloat(float value);
  static Decimal FromDouble(double value);
  // mantissa × 10^-scale; throws DecimalOverflow for a mantissa over 96 bits
  // or a scale outside 0..28.
  static Decimal FromParts(Mantissa mantissa, bool negative, int scale);

  Decimal operator-() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // Throws DecimalDivideByZero for a zero divisor.
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
  Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
  Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
  Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

  // By value: 1.0 equals 1.
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == std::strong_ordering::equal; }

  Decimal Abs() const;
  // Toward zero, keeping scale 0.
  Decimal Truncate() const;
  // Toward zero; DecimalOverflow when the whole part does not fit.
  int64_t ToInt64() const;
  int32_t ToInt32() const;
  // To the nearest whole number, halves to the even one; DecimalOverflow
  // when it does not fit.
  int64_t RoundToInt64() const;
  double ToDouble() const;
  // Invariant text with the scale's digits kept: "1.50", "-3", "0.001".
  std::string ToString() const;

  bool IsZero() const { return mantissa_ == 0; }
  bool IsNegative() const { return negative_ && mantissa_ != 0; }
  int Scale() const { return scale_; }
  Mantissa MantissaValue() const { return mantissa_; }

 private:
  Mantissa mantissa_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace engine
