#pragma once
// The sideways down-to-up play: the down-to-up play's rising notes and line
// rules on the turned screen, turned upright again on the way out.
#include "modes/noteup/DTUGameController.h"

namespace game {

class DTULandscapeGameController : public DTUGameController {
 public:
  std::string TypeName() const override { return "DTULandscapeGameController"; }

  // The play controller maker of the sideways down-to-up play; the screen turns sideways.
  static GameController* AddTo(engine::GameObject& root, const LevelController* level);

  void GoToResultScreen(GameResult result) override;
  Routine GoToHomeRoutine() override;
};

}  // namespace game
