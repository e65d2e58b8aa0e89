#pragma once
// The in-play score line, written into one kept buffer. Its template is
// translated and split into literal runs and items once; each update appends
// the values through Number's append path, so the hits of a play allocate
// nothing once the buffer has grown to the line's length.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Culture.h"

namespace game {

class GameUIScoreLine {
 public:
  // One value of the line; a number with `asText` set is written with that
  // pattern whatever its item asks (the score arrives already grouped).
  struct Value {
    enum class Kind { Int, Float, Text } kind = Kind::Text;
    int64_t i = 0;
    float f = 0;
    std::string_view text;
    std::string_view asText;
    static Value Of(int v) { return {Kind::Int, v, 0, {}, {}}; }
    static Value Of(float v) { return {Kind::Float, 0, v, {}, {}}; }
    static Value Of(std::string_view v) { return {Kind::Text, 0, 0, v, {}}; }
  };

  static constexpr size_t kReserve = 512;

  // Splits `templ` for `argCount` values of these kinds; false (and nothing
  // kept) when the template does not fit them.
  bool Compile(std::string_view templ, std::span<const Value::Kind> kinds);
  bool IsCompiled() const { return compiled_; }
  void Clear();
  // Appends the line for `values` (of the compiled kinds) to `out`.
  void Write(std::string& out, std::span<const Value> values, const engine::Culture& culture) const;

  // One value's number as Number::Format writes it, appended to `out`.
  static void AppendNumber(std::string& out, const Value& v, std::string_view format, const engine::Culture& culture);

 private:
  struct Piece {
    std::string literal;  // written as is when `index` < 0
    int index = -1;
    size_t width = 0;
    bool left = false;
    std::string format;
  };
  std::vector<Piece> pieces_;
  bool compiled_ = false;
};

}  // namespace game
