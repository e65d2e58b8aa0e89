#pragma once
// What a selection list shows of a downloadable resource: its id (also the
// suffix of its stored unlock key), its name and its icon.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"

namespace game {

struct SelectableResource {
  std::string Id;
  std::string Name;
  std::shared_ptr<engine::Sprite> Icon;
};

}  // namespace game
