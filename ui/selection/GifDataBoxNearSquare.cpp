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
  const NearSquareKeepsWidth* canvas = canvas_.get();
  if (!r || !t || !canvas) return;
  // The layout stands at the middle of the taller canvas: half the extra height lies under it.
  const float under = canvas->ExtraHeight() / 2;
  const bool grown = under + layoutBottom - 2 * kMargin >= kLeastRoom;
  if (grown) {
    r->anchorMin = r->anchorMax = engine::Vector2(0.5f, 0);
    r->pivot = engine::Vector2(0.5f, 0);
    r->anchoredPosition = engine::Vector2(columnX, kMargin);
    r->sizeDelta = engine::Vector2(columnWidth, under + columnTop - kMargin);
  }
  // Leaving the room, the places put the box back as the canvas changes height.
  const int size = grown ? roomyFontSize : fontSize;
  if (t->fontSize != size) t->fontSize = size;
  grown_ = grown;
}

void GifDataBoxNearSquare::RemapRefs(const engine::RefRemap& remap) {
  remap(box);
  remap(text);
  // A copy stands on a canvas of its own: it looks for it again.
  canvas_ = engine::Ref<NearSquareKeepsWidth>();
  sought_ = false;
}

}  // namespace game
