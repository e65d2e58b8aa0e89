#pragma once
// The food table grows into a window wider than the tall one it is laid out
// for: scaled up until it meets the room's height (or width), with an edge
// kept free and kept under the play's top strip, and drawn no smaller than
// built unless the play's pieces along a wide room's foot need the room.
// Its plates, dishes and seat grow with it; it looks again as the window
// changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace game {

class FoodTableFit : public engine::CopyableComponent<FoodTableFit, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "FoodTableFit"; }
  // The table's place in a tall room: its offset from the room's centre.
  engine::Vector2 offset{0, 0};
  // The share of the room's height (and width) kept free at each edge.
  float edge = 0.02f;
  // A strip over the room's top, on a canvas of its own, the table stays under; may be none.
  engine::Ref<engine::RectTransform> under;
  // Pieces along a wide room's foot, on a canvas of their own (the health bar, the score
  // lines), the table stays above, shown or not, so it holds still as they come and go.
  // Asked each time, as a play may swap its health bar for another.
  std::function<std::vector<const engine::RectTransform*>()> over;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void RemapRefs(const engine::RefRemap& remap) override { remap(under); }
  void Fit();

 private:
  // How far the strip reaches down into the room, in the room's units.
  float TopCut(const engine::RectTransform& room) const;
  // How far the pieces along the foot reach up into the room, in the room's units.
  float BottomCut(const engine::RectTransform& room) const;
};

}  // namespace game
