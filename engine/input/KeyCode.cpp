/*
 * Turns key codes into text and back through one table of code and name pairs, built on first use
 * and then kept. Both directions scan it from the top and fall back to decimal numbers, so a code
 * without a name survives the round trip: 400 is written as "400" and read back as 400.
 */
#include "engine/input/KeyCode.h"

#include <charconv>
#include <utility>
#include <vector>

namespace engine {

namespace {
const std::vector<std::pair<KeyCode, std::string>>& Names() {
  static const std::vector<std::pair<KeyCode, std::string>> names = [] {
    std::vector<std::pair<KeyCode, std::string>> n = {
        {KeyCode::None, "None"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Tab, "Tab"},
        {KeyCode::Return, "Return"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Space, "Space"},
        {KeyCode::Delete, "Delete"},
        {KeyCode::KeypadEnter, "KeypadEnter"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::RightShift, "RightShift"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightControl, "RightControl"},
        {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightAlt, "RightAlt"},
        {KeyCode::LeftAlt, "LeftAlt"},
    };
    for (int i = 0; i <= 9; ++i) {
      // Relies on the enum numbering each digit run without gaps: i = 3 gives 51 for "Alpha3" and
      // 259 for "Keypad3".
      n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i), "Alpha" + std::to_string(i));
      n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i), "Keypad" + std::to_string(i));
    }
    for (int i = 0; i < 26; ++i)
      n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i),
                     std::string(1, static_cast<char>('A' + i)));
    // The offset counts from 0 but the names from 1, so i = 11 gives 293, "F12".
    for (int i = 0; i < 12; ++i)
      n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "F" + std::to_string(i + 1));
    for (int i = 0; i < 3; ++i)
      n.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + i), "Mouse" + std::to_string(i));
    return n;
  }();
  return names;
}
}  // namespace

std::string KeyCodeName(KeyCode key) {
  for (const auto& [k, name] : Names())
    if (k == key) return name;
  return std::to_string(static_cast<int>(key));
}

std::optional<KeyCode> ParseKeyCode(const std::string& text) {
  for (const auto& [k, name] : Names())
    if (name == text) return k;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "97x", and a number too large for int fails
  // through `ec`. An accepted number need not belong to a named key.
  if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return static_cast<KeyCode>(value);
  return std::nullopt;
}

}  // namespace engine
