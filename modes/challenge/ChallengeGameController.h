#pragma once
// The challenge play of the ordinary rhythm game (the free-play and story
// kinds of a challenge): the core play with the challenge steps.
#include <string>

#include "modes/challenge/ChallengeGameSteps.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelController;

class ChallengeGameController : public ChallengeGameSteps<GameController> {
 public:
  ChallengeGameController() { modeSelectWait = kLeaveSeconds; }
  std::string TypeName() const override { return "ChallengeGameController"; }
  // The pause screen's exit: always the menu, a second after the tap.
  Routine GoToHomeRoutine() override;

  static constexpr float kLeaveSeconds = 1.0f;
};

// The maker of a challenge play's controller: the one of the task's kind
// (free play or story, down-to-up, shooting), with the challenge judge and
// the goal text beside it.
GameController* MakeChallengePlayController(engine::GameObject& root, const LevelController* level);

}  // namespace game
