#pragma once
// A dish of the food minigame: the picture served on a disk, the health
// eating it gives the player and the colour it is matched by.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"

namespace game {

struct Food {
  std::string id;
  std::shared_ptr<engine::Sprite> foodImage;
  int health = 0;
  float weight = 0;
  engine::Color color;
};

// The table's own draws (the songs the plates cover, where an excerpt
// starts, a dish picked at random) come from this stream, so one seed deals
// the same in a window and headless, whatever their frames draw meanwhile.
inline constexpr const char* kFoodTableStream = "food-table";

// A list of dish records kept as one asset.
struct FoodList {
  std::vector<std::shared_ptr<Food>> list;
};

}  // namespace game
