#pragma once
// The shooting mode's place in the game: its play controller for
// FreePlayShottingGame and the play scene under its own name.
namespace game {

class ShootingMode {
 public:
  // The scene's tap line: a template the play copies where the level has none.
  static constexpr const char* kTapLineTemplate = "shooting/TapLine";
  static constexpr const char* kTapLinePicture = "shooting/tapline";

  static void Install();
};

}  // namespace game
