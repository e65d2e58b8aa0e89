#pragma once
// The versus result's card follows the window's shape. A tall window keeps
// it as built: the outcome, the two players side by side under it, the
// buttons at its foot. A wide one takes a short wide card, the players at
// its two ends and the outcome and buttons between them, so it needs little
// more than a player's height and its figures keep their size over a banner
// instead of the tall card being scaled down whole into the short window.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {

class TwoDrummelResultShape : public engine::CopyableComponent<TwoDrummelResultShape, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TwoDrummelResultShape"; }
  // The tall card, and the room its frame keeps over a banner.
  static constexpr engine::Vector2 kTallCard{680, 1000};
  static constexpr float kTallNeeds = 1040;
  // The wide card, and the room it needs (a margin about it), in the units
  // of a 1280x720 frame: it is scaled to the room it has.
  static constexpr engine::Vector2 kWideCard{1200, 600};
  static constexpr engine::Vector2 kWideNeeds{1240, 640};

  // A window wider than tall takes the wide card.
  static bool WideFor(int width, int height) { return width > height; }

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  int wide_ = -1;
  engine::Vector2 room_{-1, -1};  // the panel's size when last laid out
};

}  // namespace game
