#pragma once
// Where a dressed button's icon and label sit on its face. A wide button
// centres the two together, so the place depends on the label's length: when
// the label's text changes (a language switch writes a longer word) the
// face is laid out again.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ButtonFaceLayout : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ButtonFaceLayout"; }

  enum class Shape { Wide, Tile, Round };
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> icon;
  Shape shape = Shape::Wide;
  engine::Vector2 size;
  int fontSize = 36;

  // Places the icon and label for the label's current text.
  void Lay();
  void LateUpdate() override;

 private:
  std::string laidText_;
};

}  // namespace game
