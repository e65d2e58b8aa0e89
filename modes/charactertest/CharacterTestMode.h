#pragma once
// The two character test modes in the game: their play controllers, music,
// display and play scenes.

namespace game {

struct CharacterTestMode {
  static void Install();
};

}  // namespace game
