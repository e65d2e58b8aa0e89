#pragma once
// The gacha as the running game has it: the collection's reader, the
// popup template "gacha/GachaPopup", the hub's wheel button with its
// controller, and the refresh of open popups after items are granted.
namespace game {

class GachaInstall {
 public:
  static constexpr int kTiles = 10;
  static void RegisterTemplates();
  static void Install();
};

}  // namespace game
