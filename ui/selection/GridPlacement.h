#pragma once
// Places the active children of its object in rows of `columns` cells,
// left to right from the top left, each frame (items come and go at run time).
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Transform.h"

namespace game {

class GridPlacement : public engine::CopyableComponent<GridPlacement, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GridPlacement"; }

  int columns = 3;
  engine::Vector2 cell{215, 190};
  engine::Vector2 gap{12, 12};

  void LateUpdate() override {
    int shown = 0;
    for (int i = 0; i < transform()->childCount(); ++i) {
      auto* rect = dynamic_cast<engine::RectTransform*>(transform()->GetChild(i));
      if (!rect || !rect->gameObject()->activeSelf()) continue;
      const int col = shown % columns, row = shown / columns;
      rect->anchorMin = rect->anchorMax = engine::Vector2(0, 1);
      rect->pivot = engine::Vector2(0, 1);
      rect->anchoredPosition = engine::Vector2(col * (cell.x + gap.x), -row * (cell.y + gap.y));
      rect->sizeDelta = cell;
      ++shown;
    }
  }
};

}  // namespace game
