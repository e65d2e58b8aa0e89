#pragma once
// How the stage's animation events write their arguments: parts cut at ":"
// (empty parts count), coordinates cut at ",", numbers in the invariant
// notation whatever the device's language ("1,5" is 15: "," only groups
// digits), ease names with their case. Strict numbers abandon the action
// when they do not read; lenient ones fall back to a default.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tweens/Ease.h"

namespace game {

class ActionText {
 public:
  static std::vector<std::string_view> Parts(std::string_view text, char separator = ':');

  // Blanks around, a leading sign, digit groups and an exponent.
  static std::optional<float> Strict(std::string_view part);
  // Also a trailing sign, parentheses for negatives and the currency sign;
  // the fallback for a missing, empty or unreadable part.
  static float Lenient(const std::vector<std::string_view>& parts, size_t index, float fallback);
  // Part `index` as an ease: a name (with its case, blanks ignored) or the
  // curve's number; Linear for anything else.
  static engine::Ease EaseAt(const std::vector<std::string_view>& parts, size_t index);
  // Three strict coordinates "x,y,z" (more are ignored); none when fewer read.
  static std::optional<std::array<float, 3>> Coordinates(std::string_view part);
};

}  // namespace game
