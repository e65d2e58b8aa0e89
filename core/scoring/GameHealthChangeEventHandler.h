#pragma once
// Raises a band's event when the player's health fraction (1 full, 0 empty)
// moves into that band from another one; the band a play starts in is not
// announced.
#include "core/scoring/GameValueChangeEventHandler.h"

namespace game {

class GameHealthChangeEventHandler : public GameValueChangeEventHandler {
 public:
  std::string TypeName() const override { return "GameHealthChangeEventHandler"; }

  void Start() override;
  void OnGameValueChange(float value) override { EnterBand(value); }
};

}  // namespace game
