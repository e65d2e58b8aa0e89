/*
 * Turns the settings text into entries, one per usable list element, with missing or odd values
 * replaced one by one. Load fetches the text and logs what Read refused; Read touches no resources
 * and reports through its error text. A text without the list gives no entries, while an element
 * of unknown type costs only itself.
 */
#include "progression/rewards/LuckyItemSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {
using namespace engine;

namespace {
// The value under the key, or the fallback when it is missing, of another JSON type or not finite.
// A bool wants true or false: 1 does not count. Whole numbers drop their fraction, so 2.9 reads as
// 2.
template <class T>
T LuckyField(const nlohmann::json& entry, const char* key, T fallback) {
  auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->get<bool>() : fallback;
  } else {
    if (!it->is_number()) return fallback;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return fallback;
    // Clamped before the cast, since turning a double outside int's range into an int is
    // undefined: 5e12 reads as 1000000000.
    if constexpr (std::is_integral_v<T>) return v < -1e9 ? -1000000000 : v > 1e9 ? 1000000000 : static_cast<T>(v);
    // A number past what a float holds would turn infinite.
    else return std::abs(v) > std::numeric_limits<T>::max() ? fallback : static_cast<T>(v);
  }
}
}  // namespace

std::vector<LuckyItemSettings::Entry> LuckyItemSettings::Read(const std::string& text, std::string& error) {
  error.clear();
  std::vector<Entry> entries;
  auto doc = Json::ParseDocument(text);
  if (!doc) {
    error = "not JSON (" + doc.error + ")";
    return entries;
  }
  auto list = doc->is_object() ? doc->find("luckyItems") : doc->end();
  if (!doc->is_object() || list == doc->end() || !list->is_array()) {
    error = "no \"luckyItems\" list";
    return entries;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& e = (*list)[i];
    const int type = e.is_object() ? LuckyField<int>(e, "type", -1) : -1;
    if (type != static_cast<int>(LuckyItemType::LuckyStar) &&
        type != static_cast<int>(LuckyItemType::LuckyStarItemBoost)) {
      // Notes pile up in one line, such as "entry 1 has no known type; entry 3 has no known type",
      // counted from 0.
      error += (error.empty() ? "" : "; ") + std::string("entry ") + std::to_string(i) + " has no known type";
      continue;
    }
    Entry entry;
    LuckyItemInfo& info = entry.info;
    info.type = static_cast<LuckyItemType>(type);
    info.numberItemMax = LuckyField<int>(e, "numberItemMax", -1);
    // Chances are percents: out-of-range values clamp to 0..100.
    info.probabilityActive = std::clamp(LuckyField<int>(e, "probabilityActive", 0), 0, 100);
    info.timeActivating = std::max(0.0f, LuckyField<float>(e, "timeActivating", 0));
    info.scoreBoostRate = LuckyField<float>(e, "scoreBoostRate", 0);
    info.isNotLoseHpWhenTouchWrong = LuckyField<bool>(e, "isNotLoseHpWhenTouchWrong", false);
    info.isNotLoseHPWhenMissNote = LuckyField<bool>(e, "isNotLoseHPWhenMissNote", false);
    // Each element starts from a fresh Entry, so the member defaults serve as fallbacks: no
    // speedRate gives 2, and -3 gives 0.
    entry.speedRate = std::max(0.0f, LuckyField<float>(e, "speedRate", entry.speedRate));
    entry.percentHp1 = std::clamp(LuckyField<int>(e, "percentHp1", entry.percentHp1), 0, 100);
    entry.percentHp2 = std::clamp(LuckyField<int>(e, "percentHp2", entry.percentHp2), 0, 100);
    entry.numBpmChangeLane = std::max(0, LuckyField<int>(e, "numBpmChangeLane", entry.numBpmChangeLane));
    entry.speedChangeLane = std::max(0.0f, LuckyField<float>(e, "speedChangeLane", entry.speedChangeLane));
    const char* chances[3] = {"probability_hp1", "probability_hp2", "probability_hp3"};
    for (int k = 0; k < 3; ++k)
      entry.probabilityHp[k] = std::clamp(LuckyField<int>(e, chances[k], entry.probabilityHp[k]), 0, 100);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<LuckyItemSettings::Entry> LuckyItemSettings::Load() {
  auto asset = Resources::Load<TextAsset>(kResourcePath);
  // A missing file is not treated as an error: the play gets no lucky items, and this returns
  // before the warning.
  if (!asset) return {};
  std::string error;
  auto entries = Read(asset->text, error);
  if (!error.empty()) Debug::LogWarning(std::string(kResourcePath) + ": " + error);
  return entries;
}

}  // namespace game
