/*
 * Cuts an action's argument text into parts and reads them as numbers, eases or coordinates. The
 * parts are views into the caller's text, so that text must outlive them.
 */
#include "ui/toolkit/ActionText.h"

#include "engine/text/Number.h"

namespace game {

using namespace engine;

std::vector<std::string_view> ActionText::Parts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t cut = text.find(separator, start);
    if (cut == std::string_view::npos) {
      // What follows the last separator is a part even when empty: "a:" gives "a" and "", and an
      // empty text gives one empty part.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, cut - start));
    start = cut + 1;
  }
}

std::optional<float> ActionText::Strict(std::string_view part) {
  return Number::TryParseFloat(part, NumberStyle::FloatThousands, Culture::Invariant);
}

float ActionText::Lenient(const std::vector<std::string_view>& parts, size_t index, float fallback) {
  if (index >= parts.size() || parts[index].empty()) return fallback;
  return Number::TryParseFloat(parts[index], NumberStyle::Any, Culture::Invariant).value_or(fallback);
}

Ease ActionText::EaseAt(const std::vector<std::string_view>& parts, size_t index) {
  if (index >= parts.size() || parts[index].empty()) return Ease::Linear;
  return Easing::Parse(parts[index], false);
}

std::optional<std::array<float, 3>> ActionText::Coordinates(std::string_view part) {
  // Commas separate here before any number is read, so "1,5,2" is the three values 1, 5 and 2, not
  // a grouped number.
  const auto numbers = Parts(part, ',');
  if (numbers.size() < 3) return std::nullopt;
  std::array<float, 3> out{};
  for (size_t i = 0; i < 3; ++i) {
    auto v = Strict(numbers[i]);
    if (!v) return std::nullopt;
    out[i] = *v;
  }
  return out;
}

}  // namespace game
