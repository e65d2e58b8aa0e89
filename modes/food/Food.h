#pragma once
// A dish of the food minigame: the picture served on a disk and the health
// eating it gives the player.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"

namespace game {

struct Food {
  std::string id;
  std::shared_ptr<engine::Sprite> foodImage;
  int health = 0;
};

}  // namespace game
