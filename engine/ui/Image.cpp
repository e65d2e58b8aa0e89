/*
 * Clamps the fill amount and sizes rects to their picture, leaving them alone when either is
 * missing.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/objects/Transform.h"

namespace engine {

void Image::set_fillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : Mathf::Clamp01(v); }

void Image::SetNativeSize() {
  auto s = activeSprite();
  auto* rt = rectTransform();
  if (!s || !rt) return;
  // A sprite 64 wide at 50 pixels per unit gets scale 2, so width 128.
  float scale = s->pixelsPerUnit() > 0 ? 100.0f / s->pixelsPerUnit() : 1.0f;
  // With the anchors together, sizeDelta is the whole size, not an addition to the parent's span.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = Vector2(s->rect().width * scale, s->rect().height * scale);
}

void RawImage::SetNativeSize() {
  auto* rt = rectTransform();
  if (!texture || !rt) return;
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = Vector2(static_cast<float>(texture->width()) * uvRect.width,
                          static_cast<float>(texture->height()) * uvRect.height);
}

Image::Image() = default;
Image::~Image() = default;

}  // namespace engine
