#pragma once
// Which dish a map serves when it names none, and what a dish restores.
#include <memory>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/math/Color.h"
#include "modes/food/Food.h"

namespace game {

class MapData;

class FoodChoice {
 public:
  // Straight-line distance of the colours' red, green and blue; alpha is ignored.
  static float ColorDistance(engine::Color a, engine::Color b);
  // The first colour nearest the target (ties go to the earlier); -1 for none.
  static int ClosestColorIndex(const std::vector<engine::Color>& colors, engine::Color target);
  // The dish of a map without one: the nearest colour to the opponent's own
  // health-bar colour, else a random one; without an opponent the first.
  // None only for an empty list.
  static std::shared_ptr<Food> GetFood(const std::vector<std::shared_ptr<Food>>& dishes, const MapData* map);
  // Health a dish restores for the coming excerpt: the difficulty (0 to 2),
  // the whole part of the speed rate and the base amount.
  static int DishHealthGain(Difficulty difficulty, float speedRate);
};

}  // namespace game
