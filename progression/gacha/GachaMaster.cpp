/*
 * Judges a gacha's data and its window of time. Problem looks at the data by itself and
 * ProblemOnWheel at the number of tiles; both answer with the first objection as text, empty for
 * none. IsActiveAt and Problem read the window through the same helper, so a bound that Problem
 * reports as unreadable also keeps the gacha closed.
 */
#include "progression/gacha/GachaMaster.h"

#include <cmath>

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"

namespace game {

namespace {

// Empty text: no bound. Otherwise the parsed time, or none when it does not read.
std::optional<std::optional<engine::DateTime>> GachaWindowBound(const std::string& text) {
  if (text.empty()) return std::optional<engine::DateTime>{};
  auto parsed = engine::DateTime::TryParse(text, engine::Culture::Invariant);
  if (!parsed) return std::nullopt;
  return std::optional<engine::DateTime>{*parsed};
}

}  // namespace

std::string GachaMaster::DescriptionByCurrentLanguage() const {
  if (GameConfig::SETTING_LANGUAGE_ENABLE == 0) return description;
  const int language = StoredSettings::CurrentLanguage();
  // A language index past the list, such as 3 among three descriptions, falls back on the common
  // text.
  if (language >= 0 && static_cast<size_t>(language) < descriptions.size())
    return descriptions[static_cast<size_t>(language)];
  return description;
}

bool GachaMaster::IsActiveAt(const engine::DateTime& now) const {
  const auto start = GachaWindowBound(startTime), end = GachaWindowBound(endTime);
  if (!start || !end) return false;
  // Both outer optionals hold a value from here on; an inner one is empty where that side of the
  // window is open.
  if (*start && **start > now) return false;
  return !*end || **end > now;
}

std::string GachaMaster::Problem() const {
  if (id.empty()) return "it has no id";
  if (!itemRequire || itemRequire->id.empty()) return "it names no item to spend";
  if (listRewards.empty()) return "it has no prizes";
  double total = 0;
  for (const GachaRewardMaster& e : listRewards) {
    if (!e.reward) return "a prize grants nothing";
    // The negated >= also refuses NaN, which fails the comparison; infinity is left to isfinite.
    if (!(e.weight >= 0) || !std::isfinite(e.weight)) return "a prize has a negative weight";
    total += e.weight;
  }
  if (!(total > 0)) return "its weights sum to 0";
  if (!GachaWindowBound(startTime) || !GachaWindowBound(endTime))
    return "its window (\"" + startTime + "\", \"" + endTime + "\") does not read";
  return {};
}

std::string GachaMaster::ProblemOnWheel(size_t tiles) const {
  if (tiles < kMinTiles) return "its wheel has " + std::to_string(tiles) + " tiles, under five";
  if (tiles < listRewards.size())
    return "its wheel has " + std::to_string(tiles) + " tiles for " + std::to_string(listRewards.size()) + " prizes";
  return {};
}

}  // namespace game
