/*
 * Writes and reads times with one shared pattern and the invariant culture, so a stored text reads
 * back the same under any device language.
 */
#include "online/stores/StoreTimeText.h"

#include "engine/log/Debug.h"

namespace game {

namespace {
constexpr const char* kPattern = "MM/dd/yyyy HH:mm";
}

std::string FormatStoreTime(const engine::DateTime& when) {
  return when.ToString(kPattern, engine::Culture::Invariant);
}

std::optional<engine::DateTime> ParseStoreTime(const std::string& key, const std::string& text) {
  // An entry that was never written is normal and gives no warning.
  if (text.empty()) return std::nullopt;
  auto t = engine::DateTime::TryParseExact(text, kPattern, engine::Culture::Invariant);
  if (!t) engine::Debug::LogWarning("Stored time of " + key + " is not a time: \"" + text + "\"");
  return t;
}

}  // namespace game
