#pragma once
// The play scene's lucky items: a manager with one controller per entry of
// the shipped settings, each with a star template standing over the lanes
// on the press line; the star's chance follows the player's health share,
// and the health star hops lanes on the beat of `beats`.
#include <functional>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "progression/rewards/LuckyItemManager.h"

namespace game {

class BPMTick;

LuckyItemManager* BuildLuckyItemField(engine::Transform* parent, std::vector<engine::Ref<engine::Transform>> lanes,
                                      std::function<float()> lineY, std::function<float()> healthFraction,
                                      BPMTick* beats = nullptr);

}  // namespace game
