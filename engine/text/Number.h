#pragma once
// Number texts as the platform writes and reads them: standard formats ("G",
// "F2", "N1", "D2", "P0", "X", "E", "C", "R"), custom patterns ("#,###0",
// "0.#", "00", "0.0%", "'x'0"), the default float text (7 significant digits,
// 15 for doubles) and culture-aware parsing with styles.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Culture.h"

namespace engine {

// Thrown for a malformed composite or number format; callers may fall back to
// the unformatted text.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Custom date and time-span formats share their literal forms: 'quoted' or
// "quoted" text, a backslash escape, and '%' before a single letter. When
// format[i] starts one, appends its text and returns the characters it used;
// otherwise returns 0. `what` names the format in the error.
inline size_t AppendFormatLiteral(std::string_view format, size_t i, std::string& out, const char* what) {
  const char ch = format[i];
  if (ch == '\'' || ch == '"') {
    size_t end = format.find(ch, i + 1);
    if (end == std::string_view::npos) throw FormatError(std::string("unterminated quote in ") + what);
    out.append(format.substr(i + 1, end - i - 1));
    return end - i + 1;
  }
  if (ch == '\\') {
    if (i + 1 >= format.size()) throw FormatError(std::string("bad escape in ") + what);
    out += format[i + 1];
    return 2;
  }
  return ch == '%' ? 1 : 0;
}

enum class NumberStyle : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  Integer = 1 | 2 | 4,
  Float = 1 | 2 | 4 | 32 | 128,
  FloatThousands = 1 | 2 | 4 | 32 | 64 | 128,
  Number = 1 | 2 | 4 | 8 | 32 | 64,
  Any = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 128 | 256,
};
constexpr NumberStyle operator|(NumberStyle a, NumberStyle b) {
  return static_cast<NumberStyle>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasStyle(NumberStyle s, NumberStyle flag) {
  return (static_cast<uint32_t>(s) & static_cast<uint32_t>(flag)) != 0;
}

// One number of any kind, as the formatter sees it.
struct NumberValue {
  enum class Kind { Signed, Unsigned, Single, Double } kind = Kind::Signed;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0;
  int bits = 32;  // width of integers, for hexadecimal of negatives

  template <class T>
  static NumberValue Of(T v) {
    NumberValue n;
    if constexpr (std::is_same_v<T, float>) {
      n.kind = Kind::Single;
      n.d = v;
    } else if constexpr (std::is_floating_point_v<T>) {
      n.kind = Kind::Double;
      n.d = static_cast<double>(v);
    } else if constexpr (std::is_signed_v<T>) {
      n.kind = Kind::Signed;
      n.i = v;
      n.bits = sizeof(T) * 8;
    } else {
      n.kind = Kind::Unsigned;
      n.u = v;
      n.bits = sizeof(T) * 8;
    }
    return n;
  }
};

template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

struct Number {
  // Throws FormatError for an unknown standard format or one that does not fit
  // the kind ("D" on a float).
  static std::string Format(const NumberValue& v, std::string_view format, const Culture& culture);
  // Appends what Format returns to `out`, allocating nothing once `out` has
  // room for the text (patterns of more than 32 parts aside); for texts
  // rewritten every frame into a kept buffer. A FormatError leaves `out` as
  // it was.
  static void AppendFormat(std::string& out, const NumberValue& v, std::string_view format, const Culture& culture);

  template <Numeric T>
  static std::string ToString(T v, std::string_view format = {}, const Culture& culture = Culture::Current()) {
    return Format(NumberValue::Of(v), format, culture);
  }

  static std::optional<int32_t> TryParseInt(std::string_view text, NumberStyle style = NumberStyle::Integer,
                                            const Culture& culture = Culture::Invariant);
  static std::optional<int64_t> TryParseLong(std::string_view text, NumberStyle style = NumberStyle::Integer,
                                             const Culture& culture = Culture::Invariant);
  static std::optional<float> TryParseFloat(std::string_view text, NumberStyle style = NumberStyle::FloatThousands,
                                            const Culture& culture = Culture::Invariant);
  static std::optional<double> TryParseDouble(std::string_view text, NumberStyle style = NumberStyle::FloatThousands,
                                              const Culture& culture = Culture::Invariant);
};

}  // namespace engine
