#pragma once
// A challenge played in the down-to-up mode: its rising notes with the
// challenge steps. A wrong press is a scoring event here.
#include <string>

#include "modes/challenge/ChallengeGameSteps.h"
#include "modes/noteup/DTUGameController.h"

namespace game {

class DTUChallengeGameController : public ChallengeGameSteps<DTUGameController> {
 public:
  std::string TypeName() const override { return "DTUChallengeGameController"; }
};

}  // namespace game
