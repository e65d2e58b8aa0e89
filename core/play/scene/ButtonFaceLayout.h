#pragma once
// Where a dressed button's icon and label sit on its face. A wide button
// centres the two together, so the place depends on the label's length: when
// the label's text changes (a language switch writes a longer word) the
// face is laid out again.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelLayout.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonFaceLayout : public engine::Behaviour, public engine::ILabelLayout {
 public:
  std::string TypeName() const override { return "ButtonFaceLayout"; }

  enum class Shape { Wide, Tile, Round };
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> icon;
  Shape shape = Shape::Wide;
  engine::Vector2 size;
  int fontSize = 36;
  // A mark at the face's right end (a lock): while it shows, the label
  // keeps clear of it.
  engine::Ref<engine::GameObject> badge;
  float badgeWidth = 0;
  // The room a wide or tile face keeps between its label and its sides.
  float sideMargin = 12;
  // The share of its measure a label in the window's fonts is given beyond
  // it, for the window's rounding at small sizes (which draws those fonts
  // no wider in practice: a face of little room asks less).
  float fontSlack = 0.1f;

  // Places the icon and label for the label's current text; a label too
  // long for the face (a longer word of another language) is set smaller.
  void Lay();
  void LabelChanged(const engine::Text& changed) override {
    if (label.get() == &changed) Lay();
  }
  void LateUpdate() override;

 private:
  std::string laidText_;
  // A language's font runs wider or narrower than the one laid for.
  std::shared_ptr<engine::Font> laidFont_;
  bool laidBadge_ = false;
  bool BadgeShown() const;
  // Sets the label's words on two lines at the largest size that fits
  // `room` and the face's height; false (and the label as it was) when one
  // line at its size now reads as well.
  bool WrapInTwo(engine::Text& text, float room, float height, float widen);
};

}  // namespace game
