#pragma once
// A challenge played in the shooting mode: its gun and sight with the
// challenge steps. A wrong press pushes no progress (the next scoring event
// carries it); the play reads as a challenge once the shooting start-up
// has run; the gun goes out of sight on the way to the result.
#include <string>

#include "core/play/level/LevelController.h"
#include "modes/challenge/ChallengeGameSteps.h"
#include "modes/shooting/ShottingGameController.h"

namespace game {

class ShootingChallengeGameController : public ChallengeGameSteps<ShottingGameController> {
 public:
  std::string TypeName() const override { return "ShootingChallengeGameController"; }

  ShootingChallengeGameController() { pushesWrongPresses = false; }
  void Start() override {
    ChallengeGameSteps<ShottingGameController>::Start();
    session->SetMode(GameMode::Challenge);
  }
  void GoToResultScreen(GameResult result) override {
    ShowGun(false);
    ChallengeGameSteps<ShottingGameController>::GoToResultScreen(result);
  }
};

}  // namespace game
