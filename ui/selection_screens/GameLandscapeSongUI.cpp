#include "ui/selection_screens/GameLandscapeSongUI.h"

#include "core/play/level/LevelController.h"
#include "engine/scenes/SceneManager.h"
#include "ui/selection_screens/SelectTapAreaControlMode.h"
#include "ui/toolkit/SceneController.h"

namespace game {

void GameLandscapeSongUI::OnClickPlay() {
  if (SelectTapAreaControlMode* chooser = SelectTapAreaControlMode::ins.get()) chooser->Show(this);
}

void GameLandscapeSongUI::StartPlaySong() {
  LevelController* level = LevelController::ins;
  if (!level || songID.empty()) return;
  level->StartGame(gameMode, songID, false);
  SceneManager::LoadScene(SceneController::SCENE_GAME_LANDSCAPE);
}

}  // namespace game
