#pragma once
// The game scene: a complete play of the level controller's current song.
// Choose the song and difficulty on the level controller (StartGame, then
// gameDifficultMode) and auto play with GameConfig::AUTO_PLAY before loading
// it (the loaded play then calls the controller's AutoPlay); the finished play's record is DataTransaction's, and the result scene
// follows on its own.
#include <functional>
#include <string>

#include "content/songs/Song.h"
#include "engine/objects/GameObject.h"

namespace game {
using namespace engine;

// Registers the builder of SceneController::SCENE_GAME.
void RegisterPlayScene();

struct PlaySceneServices {
  // The stage map of a song: an object holding a MapData (a template is
  // copied, an object already in the scene is used as it is); none: the
  // play runs on the chart and music files alone.
  static inline std::function<GameObject*(const Song&)> stageMap;
  static GameObject* StageMap(const Song& song) { return stageMap ? stageMap(song) : nullptr; }
  // Back to the defaults (test harness).
  static void Reset() { stageMap = nullptr; }
};

}  // namespace game
