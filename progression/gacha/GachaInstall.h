#pragma once
// The gacha as the running game has it: the collection's reader, the
// popup template "gacha/GachaPopup", the hub's wheel button with its
// controller, and the refresh of open popups after items are granted.
#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class GachaInstall {
 public:
  static constexpr int kTiles = 10;
  static void RegisterTemplates();
  static void Install();
  // Makes the advert offer's No thanks answer the back key; the game sets it
  // before the templates are built.
  static inline std::function<void(engine::GameObject* button)> markBackButton;
};

}  // namespace game
