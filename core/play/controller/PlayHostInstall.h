#pragma once
// The running play's links put where the play screens and the scoring
// widgets find them, for as long as this object lives. The play scene holds
// one for its controller; a play built without the scene holds its own.
// (Defined beside the controller's hosts, GameControllerHosts.cpp.)
#include "core/play/ui/PlayScreenLinks.h"
#include "core/scoring/ScoringPlay.h"
#include "engine/objects/Ref.h"

namespace game {

class GameController;

class PlayHostInstall : public IPlayScreenHosts, public IScoringPlayControllerSource {
 public:
  explicit PlayHostInstall(GameController* controller);
  ~PlayHostInstall() override;
  PlayHostInstall(const PlayHostInstall&) = delete;
  PlayHostInstall& operator=(const PlayHostInstall&) = delete;

  // None once the controller is gone.
  IGameUIHost* GameUIHost() override;
  IPreGameOverHost* PreGameOverHost() override;
  IScoringPlayController* ScoringController() override;

 private:
  engine::Ref<GameController> controller_;
};

}  // namespace game
