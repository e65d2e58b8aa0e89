#pragma once
// The lane-hop mode's place in the game: its music and play controllers for
// BouncewayFreePlay, the play scene under the mode's name and the hub's way in.
namespace engine {
class GameObject;
}

namespace game {

class LevelController;
class MusicController;

class BouncewayMode {
 public:
  static void Install();
  static MusicController* MakeMusicController(engine::GameObject& musicObject, const LevelController* level);
};

}  // namespace game
