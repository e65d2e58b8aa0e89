#pragma once
// The skill bar as the play and the character screen carry it: a row of
// round buttons, each an icon with its refill cover, a countdown and a
// short label, from a template kept beside the row.
#include "engine/math/Vector.h"
#include "engine/objects/Transform.h"
#include "progression/rewards/SkillContainerController.h"

namespace game {

// A bar under `parent`, its row centred at `position` (canvas units from the
// parent's centre).
SkillContainerController* BuildSkillBar(engine::Transform* parent, engine::Vector2 position);

}  // namespace game
