#include "ui/selection/GifDataBoxNearSquare.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {

void GifDataBoxNearSquare::Apply() {
  if (!sought_) {
    canvas_ = engine::Ref<NearSquareKeepsWidth>(GetComponentInParent<NearSquareKeepsWidth>());
    sought_ = true;
  }
  engine::RectTransform* r = box.get();
  engine::Text* t = text.get();
  const engine::RectTransform* id = idBox.get();
  const NearSquareKeepsWidth* canvas = canvas_.get();
  auto* column = r ? dynamic_cast<engine::RectTransform*>(r->parent()) : nullptr;
  if (!r || !t || !id || !canvas || !column) return;
  // The layout stands at the middle of the taller canvas: half the extra height lies under it.
  const float under = canvas->ExtraHeight() / 2;
  const bool grown = under > 0;
  if (grown) {
    // The id box's foot over the canvas's (the two stand on one panel).
    const float idFoot =
        id->anchorMin.y * column->rect().height + id->anchoredPosition.y - id->pivot.y * id->sizeDelta.y;
    r->anchorMin = r->anchorMax = engine::Vector2(0.5f, 0);
    r->pivot = engine::Vector2(0.5f, 0);
    r->anchoredPosition = engine::Vector2(columnX, kMargin);
    r->sizeDelta = engine::Vector2(columnWidth, idFoot - kUnderIdBox - kMargin);
  }
  // Leaving the room, the places put the box back as the canvas changes height.
  const int size = under + layoutBottom - 2 * kMargin >= kLeastRoom ? roomyFontSize : fontSize;
  if (t->fontSize != size) t->fontSize = size;
  grown_ = grown;
}

void GifDataBoxNearSquare::RemapRefs(const engine::RefRemap& remap) {
  remap(box);
  remap(idBox);
  remap(text);
  // A copy stands on a canvas of its own: it looks for it again.
  canvas_ = engine::Ref<NearSquareKeepsWidth>();
  sought_ = false;
}

}  // namespace game
