#pragma once
// Each time its object is shown: its particle effect starts again and a
// named sound effect plays at the player's effects volume.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {
using namespace engine;

class PlayOnEnable : public CopyableComponent<PlayOnEnable, Behaviour> {
 public:
  std::string TypeName() const override { return "PlayOnEnable"; }
  std::string soundFx;  // empty: no sound
  void OnEnable() override;
};

}  // namespace game
