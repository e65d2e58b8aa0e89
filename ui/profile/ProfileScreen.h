#pragma once
// The profile screen of the hub's MORE page: the player's avatar and name
// (the name button, with the name and avatar popups) and the coin display.
#include <functional>

#include "engine/objects/GameObject.h"

namespace game {

struct ProfileScreen {
  static constexpr const char* kName = "Profile";
  // Under `area`, stretched over it; `onBack` closes it.
  static engine::GameObject* Build(engine::Transform* area, std::function<void()> onBack);
};

}  // namespace game
