/*
 * Keeps the caption's rectangle in step with whether the picture is active: LateUpdate compares
 * that state with the one Lay last recorded and calls Lay again when they differ.
 */
#include "modes/webgame/BannerCaptionLayout.h"

#include "engine/objects/Transform.h"

namespace game {

using namespace engine;

void BannerCaptionLayout::LateUpdate() {
  const GameObject* p = picture.get();
  if (laid_ != (p && p->activeSelf() ? 1 : 0)) Lay();
}

void BannerCaptionLayout::Lay() {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  if (!rect) return;
  const GameObject* p = picture.get();
  const auto* pictureRect = p ? dynamic_cast<const RectTransform*>(p->transform()) : nullptr;
  const bool shown = pictureRect && p->activeSelf();
  laid_ = shown ? 1 : 0;
  // The picture stands at the banner's left end (anchored there); the caption takes the rest.
  const float left =
      shown ? pictureRect->anchoredPosition.x + pictureRect->sizeDelta.x * (1 - pictureRect->pivot.x) + kMargin
            : kMargin;
  rect->anchorMin = Vector2(0, 0);
  rect->anchorMax = Vector2(1, 1);
  rect->pivot = Vector2(0.5f, 0.5f);
  // With left = 116 the centre moves 50 right and the width shrinks by 132, so the caption runs
  // from 116 to 16 short of the right end.
  rect->anchoredPosition = Vector2((left - kMargin) / 2, 0);
  rect->sizeDelta = Vector2(-(left + kMargin), 0);
}

}  // namespace game
