/*
 * Builds the controller of a challenge play from the level's challenge mode, and gives the
 * ordinary challenge its delayed exit to the mode menu. Each branch adds one controller to the
 * root and sets the scene name of its kind. The judge and the goal text are then added beside it,
 * whichever branch ran.
 */
#include "modes/challenge/ChallengeGameController.h"

#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "modes/bounceway/BouncewayMusicController.h"
#include "modes/bounceway/BouncewayTrack.h"
#include "modes/challenge/BouncewayChallengeGameController.h"
#include "modes/challenge/ChallengeGameLiveUpdate.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "modes/challenge/ShootingChallengeGameController.h"
#include "modes/shooting/ShootingMode.h"
#include "progression/events/ChallengeEventHandler.h"

namespace game {

GameController* MakeChallengePlayController(engine::GameObject& root, const LevelController* level) {
  // The kind the task is played in: the panel's tab, or --challenge-mode.
  const GameMode kind = level ? level->gameModeChallenge : GameMode::FreePlay;
  // A null level counts as FreePlay, which no branch names, so it reaches the ordinary controller
  // in the last one, as does any other unlisted kind.
  GameController* gc = nullptr;
  if (kind == GameMode::FreePlayNoteUp) {
    auto* c = root.AddComponent<DTUChallengeGameController>();
    c->isNoteDownToUp = true;
    c->challengeSceneName = SceneController::SCENE_GAME_CHALLENGE_NOTE_UP;
    gc = c;
  } else if (kind == GameMode::FreePlayShottingGame) {
    auto* c = root.AddComponent<ShootingChallengeGameController>();
    ShootingMode::Equip(*c, root);
    c->challengeSceneName = SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME;
    gc = c;
  } else if (kind == GameMode::BouncewayFreePlay) {
    auto* c = root.AddComponent<BouncewayChallengeGameController>();
    BouncewayTrack::Build(*c, root, Object::FindObjectOfType<BouncewayMusicController>());
    c->challengeSceneName = SceneController::SCENE_GAME_CHALLENGE_BOUNCEWAY;
    gc = c;
  } else {
    auto* c = root.AddComponent<ChallengeGameController>();
    c->challengeSceneName = SceneController::SCENE_GAME_CHALLENGE;
    gc = c;
  }
  // The judge: live updates that break the goal, finished plays that meet it.
  root.AddComponent<ChallengeEventHandler>();
  // The text needs the controller before its Start, which builds the label on this play's HUD if
  // none was supplied.
  root.AddComponent<ChallengeGameLiveUpdate>()->play = gc;
  return gc;
}

Routine ChallengeGameController::GoToHomeRoutine() {
  co_await Seconds(kLeaveSeconds);
  LoadAfterAdvert(SCENE_MODE_SELECT);
}

}  // namespace game
