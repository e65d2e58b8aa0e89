#pragma once
// A cell of the touch-effect list.
#include "ui/selection/CharacterSelectCell.h"

namespace game {

class TouchEffectSelectCell : public engine::CopyableComponent<TouchEffectSelectCell, CharacterSelectCell> {
 public:
  std::string TypeName() const override { return "TouchEffectSelectCell"; }
};

}  // namespace game
