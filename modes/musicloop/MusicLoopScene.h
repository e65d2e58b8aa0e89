#pragma once
// The music-loop toy's scene, built in code: the loop bar, the stage slots,
// the slot options, the tray of character icons and the toy's buttons.
namespace game {

class MusicLoopScene {
 public:
  static constexpr int kSlots = 5;
  static void Register();
};

}  // namespace game
