#pragma once
// The items as the running game has them: the free-play screen's boost bar
// (the boosts the next play can carry, bought by a rewarded advertisement,
// and the shortcuts into the character view's lists) and the boost buttons
// of the result screen's replay popups.
namespace game {

class ItemsInstall {
 public:
  static void Install();
};

}  // namespace game
