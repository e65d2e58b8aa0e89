#pragma once
// A challenge played in the lane-hop mode: the ball and its track with the
// challenge steps. The play reads as a challenge once the hop start-up has
// run.
#include <string>

#include "core/play/level/LevelController.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/challenge/ChallengeGameSteps.h"

namespace game {

class BouncewayChallengeGameController : public ChallengeGameSteps<BouncewayGameController> {
 public:
  std::string TypeName() const override { return "BouncewayChallengeGameController"; }

  void Start() override {
    ChallengeGameSteps<BouncewayGameController>::Start();
    session->SetMode(GameMode::Challenge);
  }
};

}  // namespace game
