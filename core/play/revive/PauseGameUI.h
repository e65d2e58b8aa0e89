#pragma once
// The pause screen's replay button: time runs again, the music and the
// play's boosts are cleared, the play scene starts loading, and after a
// short pause the level is played from the start.
#include "core/play/revive/PlayPanelServices.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"

namespace game {
using namespace engine;

class PauseGameUI : public Behaviour {
 public:
  PauseGameUI() = default;
  PauseGameUI(const PauseGameUI&) = default;

  void OnBtnReplayClick();
  Routine ReplayRoutine();

 private:
  Dependency<IReplayController> replay_;
};

}  // namespace game
