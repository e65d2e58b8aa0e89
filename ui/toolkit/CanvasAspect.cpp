#include "ui/toolkit/CanvasAspect.h"

#include <memory>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game {

engine::Vector2 ReferenceFollowsAspect::ReferenceFor(int width, int height) const {
  const float shortSide = portrait.x < portrait.y ? portrait.x : portrait.y;
  const float longSide = portrait.x < portrait.y ? portrait.y : portrait.x;
  return width > height ? engine::Vector2(longSide, shortSide) : engine::Vector2(shortSide, longSide);
}

void ReferenceFollowsAspect::Apply() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  const engine::Vector2 want = ReferenceFor(engine::Screen::width(), engine::Screen::height());
  if (scaler->referenceResolution.x == want.x && scaler->referenceResolution.y == want.y) return;
  scaler->referenceResolution = want;
  // The aspect's match is worked out again for the turned reference.
  if (auto* match = gameObject()->GetComponent<CanvasScaleMatchModifier>()) {
    match->ReferenceResolution = want;
    match->lastScreenWidth = 0;
  }
  // Sized for the new reference at once: a popup shown this frame reads its canvas's size.
  engine::Canvas::ForceUpdateCanvases();
}

}  // namespace game

namespace game {

namespace {

void PutSpot(engine::RectTransform& r, const WideFrame::Spot& s) {
  r.anchorMin = s.anchorMin;
  r.anchorMax = s.anchorMax;
  r.pivot = s.pivot;
  r.anchoredPosition = s.at;
  r.sizeDelta = s.size;
}

}  // namespace

void WideFrame::Apply() {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
  if (!parent) return;
  const engine::Vector2 size = parent->rect().size();
  const int wide = engine::Screen::width() > engine::Screen::height() ? 1 : 0;
  if (wide == wide_ && size.x == parentSize_.x && size.y == parentSize_.y) return;
  parentSize_ = size;
  float k = wide == 1 && size.y > wideHeight ? size.y / wideHeight : 1;
  if (wideWidth > 0 && k > 1 && size.x / k < wideWidth) k = size.x > wideWidth ? size.x / wideWidth : 1;
  if (wide == 0 && tallHeight > 0 && size.y < tallHeight) k = size.y / tallHeight;
  rect->anchorMin = engine::Vector2(0.5f, 0.5f);
  rect->anchorMax = engine::Vector2(0.5f, 0.5f);
  rect->pivot = engine::Vector2(0.5f, 0.5f);
  rect->anchoredPosition = engine::Vector2(0, 0);
  rect->sizeDelta = engine::Vector2(size.x / k, size.y / k);
  rect->localScale = engine::Vector3(k, k, 1);
  const bool turned = wide != wide_;
  wide_ = wide;
  for (Placed& p : placed_)
    if (turned || p.fitHeight > 0) Put(p);
  if (turned && onShape) onShape(wide == 1);
}

void WideFrame::Put(Placed& p) const {
  engine::RectTransform* r = p.part.get();
  if (!r) return;
  if (p.fitHeight <= 0) return PutSpot(*r, wide_ == 1 ? p.wide : p.tall);
  auto* frame = dynamic_cast<engine::RectTransform*>(transform());
  const engine::Vector2 size = frame ? frame->sizeDelta : engine::Vector2(0, 0);
  const float s = wide_ == 1 && size.y < p.fitHeight && size.y > 0 ? size.y / p.fitHeight : 1;
  PutSpot(*r, p.tall);
  // Grown by the scale's inverse about its centre, it covers the frame still.
  if (s < 1) r->sizeDelta = engine::Vector2(p.tall.size.x + size.x * (1 / s - 1), p.tall.size.y + size.y * (1 / s - 1));
  r->localScale = engine::Vector3(s, s, 1);
}

void WideFrame::Place(engine::GameObject* part, const Spot& wide) {
  auto* r = part ? dynamic_cast<engine::RectTransform*>(part->transform()) : nullptr;
  if (!r) return;
  placed_.push_back({r, {r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta}, wide});
  // Added after the frame took a wide shape, the part stands in it at once.
  if (wide_ == 1) Put(placed_.back());
}

void WideFrame::Fit(engine::GameObject* panel, float height) {
  auto* r = panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
  if (!r || height <= 0) return;
  const Spot tall{r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta};
  placed_.push_back({r, tall, tall, height});
  if (wide_ == 1) Put(placed_.back());
}

void WideFrame::RemapRefs(const engine::RefRemap& remap) {
  for (Placed& p : placed_) remap(p.part);
}

}  // namespace game

namespace game {

WideFrame* PlaceWhenWide(engine::GameObject* panel, const std::vector<WideSpot>& spots, float wideHeight,
                         std::function<void(bool wide)> also) {
  struct Piece {
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 tallAt, tallSize, wideAt, wideSize;
  };
  auto pieces = std::make_shared<std::vector<Piece>>();
  for (const WideSpot& spot : spots)
    if (auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform()->Find(spot.path)))
      pieces->push_back({engine::Ref<engine::RectTransform>(rect), rect->anchoredPosition, rect->sizeDelta, spot.at,
                         spot.size.x == 0 && spot.size.y == 0 ? rect->sizeDelta : spot.size});
  auto* frame = panel->AddComponent<WideFrame>();
  frame->wideHeight = wideHeight;
  frame->onShape = [pieces, also = std::move(also)](bool wide) {
    for (const Piece& piece : *pieces)
      if (engine::RectTransform* r = piece.rect.get()) {
        r->anchoredPosition = wide ? piece.wideAt : piece.tallAt;
        r->sizeDelta = wide ? piece.wideSize : piece.tallSize;
      }
    if (also) also(wide);
  };
  return frame;
}

void ShapePlaces::Apply() {
  const int wideNow = engine::Screen::width() > engine::Screen::height() ? 1 : 0;
  // Not yet given its places (the builder fills them after adding it).
  if (wideNow == wide_ || wide.empty()) return;
  if (tall_.empty())
    for (const Place& place : wide)
      if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()->Find(place.path)))
        tall_.push_back({place.path, rect->anchoredPosition, rect->sizeDelta});
  wide_ = wideNow;
  for (const Place& tall : tall_) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform()->Find(tall.path));
    if (!rect) continue;
    rect->anchoredPosition = tall.at;
    rect->sizeDelta = tall.size;
    if (wideNow == 0) continue;
    for (const Place& place : wide)
      if (place.path == tall.path) {
        rect->anchoredPosition = place.at;
        if (place.size.x > 0 && place.size.y > 0) rect->sizeDelta = place.size;
      }
  }
}

}  // namespace game

namespace game {

namespace {

ShapeRects::Place ShapeRectPlaceOf(const engine::RectTransform& r) {
  return {r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta, r.localScale.x};
}

void PutShapeRectPlace(engine::RectTransform& r, const ShapeRects::Place& p) {
  r.anchorMin = p.anchorMin;
  r.anchorMax = p.anchorMax;
  r.pivot = p.pivot;
  r.anchoredPosition = p.at;
  r.sizeDelta = p.size;
  r.localScale = engine::Vector3(p.scale, p.scale, 1);
}

}  // namespace

void ShapeRects::Add(engine::GameObject* go, const Place& wide) {
  auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
  if (!rect) return;
  entries_.push_back({engine::Ref<engine::RectTransform>(rect), ShapeRectPlaceOf(*rect), wide});
  wide_ = -1;  // laid out again at the next frame's end
}

void ShapeRects::Add(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
  auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
  if (!rect) return;
  Place wide = ShapeRectPlaceOf(*rect);
  wide.at = at;
  wide.size = size;
  Add(go, wide);
}

void ShapeRects::Apply() {
  const int wide = engine::Screen::width() > engine::Screen::height() ? 1 : 0;
  if (wide == wide_) return;
  wide_ = wide;
  for (Entry& e : entries_)
    if (engine::RectTransform* r = e.rect.get()) PutShapeRectPlace(*r, wide == 1 ? e.wide : e.tall);
  if (onShape) onShape(wide == 1);
}

}  // namespace game
