#pragma once
// The builder's data box in a window near square. There the wide layout
// keeps the window's width, so its columns shrink with it and the canvas has
// height to spare, over which the layout's rows spread. The box keeps its
// column under the id box, wherever the places put that one, and reaches
// down to the window's foot, in larger type once the spare room under the
// 16:9 layout would hold a few lines; elsewhere it stays as the screen's
// places put it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Text.h"

namespace game {

class NearSquareKeepsWidth;

class GifDataBoxNearSquare : public engine::CopyableComponent<GifDataBoxNearSquare, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GifDataBoxNearSquare"; }
  engine::Ref<engine::RectTransform> box;
  engine::Ref<engine::Text> text;
  int fontSize = 14;       // its type where the places put it
  int roomyFontSize = 18;  // its type down a column grown by a few lines
  float layoutBottom = 0;  // canvas units from the layout's foot to its lowest pieces
  // The box's column in the wide layout: its middle across and its width.
  float columnX = 0, columnWidth = 0;
  // The id box over it, its top a little under that one's foot.
  engine::Ref<engine::RectTransform> idBox;
  static constexpr float kUnderIdBox = 10;
  // Canvas units under the 16:9 layout's lowest pieces for the larger type.
  static constexpr float kLeastRoom = 150;
  static constexpr float kMargin = 12;

  // Whether the box reaches down its column to the window's foot now.
  bool Grown() const { return grown_; }
  void LateUpdate() override { Apply(); }
  void Apply();
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  engine::Ref<NearSquareKeepsWidth> canvas_;
  bool sought_ = false;
  bool grown_ = false;
};

}  // namespace game
