#pragma once
// Small text operations: display names, numbered names, one-line edits of a
// multi-line text and six-digit hexadecimal colours.
#include <stdexcept>
#include <string>

#include "engine/math/Color.h"

namespace game {
using namespace engine;

// A refused argument, with the name of the parameter it was given for.
class ArgumentError : public std::invalid_argument {
 public:
  ArgumentError(const std::string& message, std::string param)
      : std::invalid_argument(message), paramName(std::move(param)) {}
  std::string paramName;
};

class TextUtility {
 public:
  // The first character upper-cased, the rest unchanged. An empty input is
  // refused with ArgumentError("input cannot be empty", "input").
  static std::string CapitalizeFirst(const std::string& input);
  // The run of digits at the end, never counting the first character; -1
  // when there is none. A run too long for 32 bits reads as the largest int.
  static int TrailingNumber(const std::string& text);
  // Drop trailing characters of the set while two or more characters remain.
  static std::string TrimTrailingDigits(const std::string& text);
  static std::string TrimTrailingDigitsAndBlanks(const std::string& text);
  static std::string TrimTrailingZerosAndBlanks(const std::string& text);
  // Replaces the first line (split at "\n") that contains match, and logs
  // what it did or that nothing matched.
  static std::string ReplaceLineContaining(const std::string& text, const std::string& match,
                                           const std::string& replacement);
  // "RRGGBB" (either case) with alpha 1; opaque white for any other text.
  static Color ParseHexColor(const std::string& text);
};

}  // namespace game
