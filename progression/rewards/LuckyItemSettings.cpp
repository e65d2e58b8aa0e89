#include "progression/rewards/LuckyItemSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {
using namespace engine;

namespace {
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
    if constexpr (std::is_integral_v<T>) return v < -1e9 ? -1000000000 : v > 1e9 ? 1000000000 : static_cast<T>(v);
    else return static_cast<T>(v);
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
    entry.timeOnField = std::max(0.0f, LuckyField<float>(e, "timeOnField", entry.timeOnField));
    if (auto bands = e.find("healthBands"); bands != e.end() && bands->is_array())
      for (const nlohmann::json& band : *bands) {
        if (!band.is_array() || band.size() != 2 || !band[0].is_number() || !band[1].is_number()) continue;
        const double below = band[0].get<double>(), chance = band[1].get<double>();
        if (!std::isfinite(below) || !std::isfinite(chance)) continue;
        entry.healthBands.emplace_back(static_cast<float>(below), static_cast<int>(std::clamp(chance, 0.0, 100.0)));
      }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<LuckyItemSettings::Entry> LuckyItemSettings::Load() {
  auto asset = Resources::Load<TextAsset>(kResourcePath);
  if (!asset) return {};
  std::string error;
  auto entries = Read(asset->text, error);
  if (!error.empty()) Debug::LogWarning(std::string(kResourcePath) + ": " + error);
  return entries;
}

}  // namespace game
