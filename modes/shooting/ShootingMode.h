#pragma once
// The shooting mode's place in the game: its play controller for
// FreePlayShottingGame and the play scene under its own name.
namespace engine {
class GameObject;
}

namespace game {

class ShottingGameController;

class ShootingMode {
 public:
  // The scene's tap line: a template the play copies where the level has none.
  static constexpr const char* kTapLineTemplate = "shooting/TapLine";
  static constexpr const char* kTapLinePicture = "shooting/tapline";

  static void Install();
  // What a shooting play's controller is given beside it on the play's root:
  // the gun's container and the tap line (the challenge form's maker too).
  static void Equip(ShottingGameController& controller, engine::GameObject& root);
};

}  // namespace game
