#pragma once
// The web-game list and the web-game scene, built in code.
namespace game {

class WebGameScenes {
 public:
  static void Register();
};

}  // namespace game
