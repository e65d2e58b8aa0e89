#include "modes/ModeControllers.h"

#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayScene.h"
#include "modes/bounceway/BouncewayMode.h"
#include "modes/challenge/ChallengeGameController.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "modes/charactertest/CharacterTestMode.h"
#include "modes/food/FoodMode.h"
#include "modes/landscape/LandscapeGameController.h"
#include "modes/landscape/LandscapeMode.h"
#include "modes/musicloop/MusicLoopScene.h"
#include "modes/noteup/DTUGameController.h"
#include "modes/piano/PianoSoundController.h"
#include "modes/shooting/ShootingMode.h"
#include "modes/textgame/TextGamePanel.h"
#include "modes/versus/TwoDrummelScene.h"
#include "modes/webgame/WebGameScenes.h"
#include "ui/toolkit/SceneController.h"

namespace game {

// One line per mode with its own controller: SetPlayControllerMaker(mode, maker).
void InstallModeControllers() {
  SetPlayControllerMaker(GameMode::FreePlayNoteUp, &DTUGameController::AddTo);
  SetPlayControllerMaker(GameMode::StoryModeNoteUp, &DTUGameController::AddTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_NOTE_UP);
  SetPlayControllerMaker(GameMode::FreePlayLandscape, &LandscapeGameController::AddTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_LANDSCAPE);
  SetPlayControllerMaker(GameMode::FreePlayNoteUpLandscape, &LandscapeGameController::AddRisingTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE);
  LandscapeMode::Install();
  ShootingMode::Install();
  BouncewayMode::Install();
  SetPlayControllerMaker(GameMode::TwoDrummel, MakeTwoDrummelGameController);
  RegisterTwoDrummelScenes();
  SetPlayControllerMaker(GameMode::Challenge, MakeChallengePlayController);
  // The challenge kinds' scenes; the maker picks the kind's controller.
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE_NOTE_UP);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHALLENGE_BOUNCEWAY);
  RegisterChallengeResultScene();
  // Scenes of their own, without a song play.
  MusicLoopScene::Register();
  WebGameScenes::Register();
  // The letter game a stage clip may ask for during a play.
  TextGamePanel::Install();
  FoodMode::Install();
  CharacterTestMode::Install();
  // The characters' sung notes.
  PianoSoundController::Install();
}

}  // namespace game
