#include "modes/challenge/ChallengeGameController.h"

#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "modes/challenge/ChallengeGameLiveUpdate.h"
#include "progression/events/ChallengeEventHandler.h"

namespace game {

GameController* MakeChallengePlayController(engine::GameObject& root, const LevelController* level) {
  (void)level;
  auto* gc = root.AddComponent<ChallengeGameController>();
  gc->challengeSceneName = SceneController::SCENE_GAME_CHALLENGE;
  // The judge: live updates that break the goal, finished plays that meet it.
  root.AddComponent<ChallengeEventHandler>();
  root.AddComponent<ChallengeGameLiveUpdate>()->play = gc;
  return gc;
}

}  // namespace game
