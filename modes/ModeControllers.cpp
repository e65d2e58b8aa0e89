#include "modes/ModeControllers.h"

#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayScene.h"
#include "modes/challenge/ChallengeGameController.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "modes/charactertest/CharacterTestMode.h"
#include "modes/noteup/DTUGameController.h"
#include "modes/shooting/ShootingMode.h"
#include "modes/versus/TwoDrummelScene.h"
#include "ui/toolkit/SceneController.h"

namespace game {

// One line per mode with its own controller: SetPlayControllerMaker(mode, maker).
void InstallModeControllers() {
  SetPlayControllerMaker(GameMode::FreePlayNoteUp, &DTUGameController::AddTo);
  SetPlayControllerMaker(GameMode::StoryModeNoteUp, &DTUGameController::AddTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_NOTE_UP);
  ShootingMode::Install();
  SetPlayControllerMaker(GameMode::TwoDrummel, MakeTwoDrummelGameController);
  RegisterTwoDrummelScenes();
  SetPlayControllerMaker(GameMode::Challenge, MakeChallengePlayController);
  // The challenge kinds' scenes; the maker picks the kind's controller.
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE_NOTE_UP);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME);
  RegisterChallengeResultScene();
  CharacterTestMode::Install();
}

}  // namespace game
