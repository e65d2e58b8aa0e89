#pragma once
// The play scene's lucky items: a manager with one controller per entry of
// the shipped settings, each with its item template: the falling star that
// hops lanes on the beat of `beats`, whose chance follows the player's health
// share, or the boost's icon beside the health bar.
#include <functional>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/math/Vector.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "progression/rewards/LuckyItemManager.h"

namespace game {

class BPMTick;

struct LuckyItemFieldLinks {
  std::vector<engine::Ref<engine::Transform>> lanes;
  std::function<float()> noteSpeed;         // world units a second
  std::function<float()> lineShift;         // the press line above its layout's place
  std::function<engine::Vector3()> anchor;  // beside the health bar
  std::function<float()> healthFraction;
  BPMTick* beats = nullptr;
  GameMode mode = GameMode::FreePlay;  // the play's, which the templates are made for
};

LuckyItemManager* BuildLuckyItemField(engine::Transform* parent, const LuckyItemFieldLinks& links);

}  // namespace game
