/*
 * Plugs the lane-hop mode into the game's registries. Install hands over the makers for the music
 * and play controllers, the scene, the song resources and the free-play row; the makers add their
 * components later, to whichever object they are given.
 */
#include "modes/bounceway/BouncewayMode.h"

#include "content/songs/SongBounceway.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayScene.h"
#include "engine/objects/GameObject.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/BouncewayMusicController.h"
#include "modes/bounceway/BouncewaySongUI.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/toolkit/SceneController.h"

namespace game {

// The level is taken only to fit the maker's signature; the choice does not depend on it.
MusicController* BouncewayMode::MakeMusicController(GameObject& musicObject, const LevelController* /*level*/) {
  return musicObject.AddComponent<BouncewayMusicController>();
}

void BouncewayMode::Install() {
  SetMusicControllerMaker(GameMode::BouncewayFreePlay, &BouncewayMode::MakeMusicController);
  // A challenge task played in this mode hops too.
  SetMusicControllerMaker(GameMode::Challenge, [](GameObject& musicObject, const LevelController* level) {
    // Challenge tasks share one mode, so the level's own task mode decides here; a null level or
    // another task mode gets the plain controller.
    if (level && level->gameModeChallenge == GameMode::BouncewayFreePlay)
      return MakeMusicController(musicObject, level);
    return musicObject.AddComponent<MusicController>();
  });
  SetPlayControllerMaker(GameMode::BouncewayFreePlay, &BouncewayGameController::AddTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_BOUNCEWAY);
  SongBounceway::RegisterResourceLoader();
  FreePlayScene::AddModeRow({GameMode::BouncewayFreePlay,
                             BouncewaySongUI::kRowName,
                             [](GameObject& row) -> SongUI* { return row.AddComponent<BouncewaySongUI>(); },
                             {},
                             {}});
}

}  // namespace game
