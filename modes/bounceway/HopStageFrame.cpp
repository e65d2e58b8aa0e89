#include "modes/bounceway/HopStageFrame.h"

#include <algorithm>
#include <vector>

#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using namespace engine;

namespace {

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::optional<Rect> Picture(const Character* c) {
  const SpriteRenderer* r = c ? c->spriteRenderer.get() : nullptr;
  if (!r || !r->sprite) return std::nullopt;
  const Bounds b = r->bounds();
  return Rect(b.min().x, b.min().y, b.size().x, b.size().y);
}

}  // namespace

Vector3 HopStageFrame::FocusPoint(const Character& character, const Character* other) {
  if (Transform* focus = character.GetFocusTransform()) return focus->position();
  const bool onTheRight = other && character.GetCenterPosition().x > other->GetCenterPosition().x;
  return Vector3(onTheRight ? character.GetLeftPosition().x : character.GetRightPosition().x,
                 character.GetFootPosition().y, 0);
}

std::optional<Rect> HopStageFrame::Gather(const MapData& map, Vector3 background) {
  const Character* my = map.myPlayer.get();
  const Character* op = map.opPlayer.get();
  std::optional<Rect> pair;
  for (const Character* c : {my, op})
    if (const auto p = Picture(c)) pair = pair ? Union(*pair, *p) : *p;
  if (!pair) return std::nullopt;
  // The whole stage moves with the background: each place is the pair shifted.
  std::vector<Vector3> shifts = {-background};
  if (my) shifts.push_back(-FocusPoint(*my, op));
  if (op) shifts.push_back(-FocusPoint(*op, my));
  // A chart's turn to the partner aims at its right side and takes the background to its resting height.
  if (const Character* partner = map.partnerPlayer.get()) {
    const Vector3 aim = FocusPoint(*partner, nullptr);
    shifts.emplace_back(-aim.x, partner->GetFocusTransform() ? -aim.y : -background.y, 0);
  }
  std::optional<Rect> frame;
  for (const Vector3& d : shifts) {
    const Rect moved(pair->x + d.x, pair->y + d.y, pair->width, pair->height);
    frame = frame ? Union(*frame, moved) : moved;
  }
  return frame;
}

std::optional<HopStageView> HopStageFrame::Fit(Rect frame, Vector2 pixels, float topPixels) {
  const float w = pixels.x, h = pixels.y, z = kZoomRoom;
  if (!(w > 2 * kEdge) || !(h - topPixels > 2 * kEdge) || !(frame.width > 0) || !(frame.height > 0))
    return std::nullopt;
  // A chart's zoom draws the stage larger about the window's middle: the
  // rectangle's top stands low enough that the zoom lifts it no higher than
  // the band's edge.
  const float top = std::max(topPixels + kEdge, h / 2 - (h / 2 - topPixels - kEdge) / z);
  // Pixels a world unit takes: as wide as the window lets it be at the most
  // zoom, no taller than its share, its foot inside the window at the most zoom.
  const float perUnit = std::min({(w - 2 * kEdge) / (frame.width * z), kMostOfHeight * h / frame.height,
                                  (h / 2 + (h / 2 - kEdge) / z - top) / frame.height});
  if (!(perUnit > 0)) return std::nullopt;
  HopStageView view;
  view.size = h / (2 * perUnit);
  view.centre = Vector2(frame.center().x, frame.yMax() - (h / 2 - top) / perUnit);
  return view;
}

}  // namespace game
