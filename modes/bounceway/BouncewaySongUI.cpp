/*
 * Sends a song row's play to the hop scene, setting the row's game mode on the level before the
 * scene starts loading.
 */
#include "modes/bounceway/BouncewaySongUI.h"

#include "core/play/level/LevelController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

void BouncewaySongUI::StartGameWithSong() { StartPlay("BouncewayFreePlay:PlaySong:"); }

void BouncewaySongUI::LoadPlayScene() {
  if (LevelController* level = LevelController::ins) level->SetGameMode(gameMode);
  StartCoroutine(LoadSceneRoutine(SceneController::SCENE_GAME_BOUNCEWAY));
}

}  // namespace game
