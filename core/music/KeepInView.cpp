#include "core/music/KeepInView.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectGeometry.h"

namespace game {

using namespace engine;

namespace {
// How far a span has to move to lie within [low, high]; a span wider than
// the room keeps its low end in.
float IntoRange(float min, float max, float low, float high) {
  if (min < low) return low - min;
  if (max > high) return high - max;
  return 0;
}
}  // namespace

void KeepInView::Keep() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  RectTransform* within = view.get();
  if (!self || !within) return;
  self->anchoredPosition = place;
  const Rect room = RectGeometry::WorldRect(within);
  const Rect at = RectGeometry::WorldRect(self);
  const Vector3 by(IntoRange(at.xMin(), at.xMax(), room.xMin(), room.xMax()),
                   IntoRange(at.yMin(), at.yMax(), room.yMin(), room.yMax()), 0);
  if (by.x != 0 || by.y != 0) {
    // The move in the parent's units, where the anchored position counts.
    const Transform* parent = self->parent();
    const Vector3 from(at.center().x, at.center().y, 0);
    const Vector3 a = parent ? RectGeometry::InverseTransformPoint(parent, from) : from;
    const Vector3 b = parent ? RectGeometry::InverseTransformPoint(parent, from + by) : from + by;
    self->anchoredPosition = place + Vector2(b.x - a.x, b.y - a.y);
  }
  if (RectTransform* of = owner.get()) {
    const bool seen = RectGeometry::WorldRect(of).Overlaps(room);
    if (auto* g = gameObject()->GetComponent<Graphic>(); g && g->enabled() != seen) g->set_enabled(seen);
  }
}

}  // namespace game
