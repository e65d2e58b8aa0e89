#pragma once
// The week map as the screens show it: a strip (a horizontal scroll view)
// and a node template dressed as a card with the week's icon, name, lock,
// clear star and selection frame. Built inactive; a screen shows it.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"

namespace game {

class WeekProgressionUI;

WeekProgressionUI* BuildWeekMap(engine::Transform* parent, const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size);

}  // namespace game
