#pragma once
// The coin panel as the result screens carry it: the earned coins, the
// sweeping multiplier slider with its boost button, the item slots with the
// gacha button, and the coin flight up to the screen's corner.
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace game {

// Hidden under `screen` until a result shows it.
engine::GameObject* BuildCoinRewardPanel(engine::Transform* screen);

}  // namespace game
