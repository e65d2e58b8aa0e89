#pragma once
// Fires a band's event when the play's accuracy moves into that band from
// another one. Leaving a band, or moving to no band, fires nothing.
#include "core/scoring/GameValueChangeEventHandler.h"

namespace game {

class GameAccuracyHandler : public GameValueChangeEventHandler {
 public:
  std::string TypeName() const override { return "GameAccuracyHandler"; }

  void Start() override;
  void OnGameValueChange(float value) override;
};

}  // namespace game
