#pragma once
// The downloaded touch effects the player can pick from.
#include <vector>

#include "content/resources/SelectableResource.h"

namespace game {

struct TouchEffectResource : SelectableResource {};

struct TouchEffectCollection {
  std::vector<TouchEffectResource> collection;
};

}  // namespace game
