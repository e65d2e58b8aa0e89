#pragma once
// A label whose type is set smaller, from its designed size, while its words
// would run past its rect or the screen's edge: a title beside a column in a
// window near square, or a longer word of another language. It looks again
// when the words, the font, the screen or the label's place change.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

class LabelFitsScreen : public engine::CopyableComponent<LabelFitsScreen, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LabelFitsScreen"; }
  int designedSize = 0;  // the label's size when first laid, unless set
  int smallest = 16;
  float edge = 6;  // screen pixels left free at each side

  void OnEnable() override {
    rootCanvas_ = nullptr;  // a copy, or a label shown again, may stand under another canvas
    Fit();
  }
  void LateUpdate() override { Fit(); }
  // The width, in the label's units, its words may take where it stands now.
  float Room() const;

 private:
  void Fit();
  // The camera its root canvas draws through (none: the overlay); the
  // canvas is looked up again only once the tree has moved.
  const engine::Camera* ScreenCamera() const;
  mutable engine::Ref<engine::Canvas> rootCanvas_;
  mutable uint64_t canvasFound_ = 0;
  std::string laidText_;
  std::shared_ptr<engine::Font> laidFont_;
  engine::Rect laidOn_;
  int laidScreen_[2] = {0, 0};
};

}  // namespace game
