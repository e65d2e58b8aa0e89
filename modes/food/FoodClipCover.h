#pragma once
// A food clip's picture covers the room at its own shape: grown until it fills
// the room's width and height, centred, the overflow cut by the screen's edges,
// so a wide window shows the clip's word as drawn, not stretched across it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"

namespace engine {
class Image;
}

namespace game {

class FoodClipCover : public engine::CopyableComponent<FoodClipCover, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "FoodClipCover"; }
  // Stretched over this object's rect, the room; grown past it to keep the sprite's shape.
  engine::Ref<engine::Image> picture;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void RemapRefs(const engine::RefRemap& remap) override { remap(picture); }
  void Fit();
};

}  // namespace game
