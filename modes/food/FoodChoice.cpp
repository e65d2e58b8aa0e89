/*
 * Chooses which dish to serve for the opponent on the stage and how much health a dish gives.
 * GetFood matches the opponent's custom health bar colour to the nearest dish colour, and draws at
 * random from the food table's stream when there is no custom colour.
 */
#include "modes/food/FoodChoice.h"

#include <cmath>
#include <limits>
#include <string>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/math/Random.h"
#include "engine/text/Number.h"

namespace game {

namespace {
std::string FoodColorText(engine::Color c) {
  auto n = [](float v) { return engine::Number::ToString(v, "0.000", engine::Culture::Invariant); };
  return "RGBA(" + n(c.r) + ", " + n(c.g) + ", " + n(c.b) + ", " + n(c.a) + ")";
}
}  // namespace

// Straight-line distance over red, green and blue; alpha is ignored. Red to green is about 1.414.
float FoodChoice::ColorDistance(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

int FoodChoice::ClosestColorIndex(const std::vector<engine::Color>& colors, engine::Color target) {
  if (colors.empty()) return -1;
  float best = std::numeric_limits<float>::infinity();
  for (const engine::Color& c : colors) best = std::min(best, ColorDistance(c, target));
  if (DebugLogger::IsOn())
    DebugLogger::LogInfo("ClosestColor " + std::to_string(colors.size()) + " target " + FoodColorText(target) +
                         " colordiff " + engine::Number::ToString(best, {}, engine::Culture::Invariant));
  // Repeats the same calculation to find the minimum again; on a tie the lowest index wins.
  for (size_t i = 0; i < colors.size(); ++i)
    if (ColorDistance(colors[i], target) == best) return static_cast<int>(i);
  // Reached when no distance equals the best, as with a NaN colour component.
  return 0;
}

std::shared_ptr<Food> FoodChoice::GetFood(const std::vector<std::shared_ptr<Food>>& dishes, const MapData* map) {
  if (dishes.empty()) return nullptr;
  const Character* opponent = map ? map->opPlayer.get() : nullptr;
  // A map without an opponent still serves something: the first dish.
  if (!opponent) return dishes.front();
  if (!opponent->isCustomHealthBarColor)
    return dishes[static_cast<size_t>(
        engine::Random::Stream(kFoodTableStream).Next(0, static_cast<int>(dishes.size())))];
  std::vector<engine::Color> colors;
  colors.reserve(dishes.size());
  // A null dish still takes a slot, so colour indices keep matching dish indices.
  for (const auto& d : dishes) colors.push_back(d ? d->color : engine::Color::clear());
  return dishes[static_cast<size_t>(ClosestColorIndex(colors, opponent->healthBarColor))];
}

// The rate's fraction is dropped: 1.8 adds 1, and 0.9 adds nothing.
int FoodChoice::DishHealthGain(Difficulty difficulty, float speedRate) {
  return static_cast<int>(difficulty) + static_cast<int>(std::trunc(speedRate)) +
         GameConfig::DEFAULT_HEALTH_INCREASE_FOOD;
}

}  // namespace game
