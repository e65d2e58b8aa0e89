/*
 * Each late update measures the face's reach in the space of the number's parent, and when the
 * overlap test changes its answer, moves the number to the other end. onLeft_ holds the side last
 * set, so the rect is written only on a change. The test asks about the right-end spot even while
 * the number stands on the left, so its own move cannot flip the answer back.
 */
#include "core/play/scene/HealthNumberSide.h"

#include <algorithm>

#include "core/scoring/HealthBar.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

bool HealthNumberSide::FaceCoversRightSpot(float barRight, float width, float faceLeft, float faceRight) {
  // A bar ending at 200 with a number 80 wide gives a spot from 214 to 294: a face from 280 covers
  // it, one from 294 only touches.
  const float from = barRight + kGap, to = from + width;
  return faceLeft < to && faceRight > from;
}

void HealthNumberSide::LateUpdate() {
  HealthBar* b = bar.get();
  Text* number = b ? b->txtHealth.get() : nullptr;
  Image* face = b ? b->myIcon.get() : nullptr;
  auto* rect = number ? dynamic_cast<RectTransform*>(number->transform()) : nullptr;
  auto* space = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
  auto* faceRect = face ? dynamic_cast<RectTransform*>(face->transform()) : nullptr;
  if (!rect || !space || !faceRect || !face->gameObject()->activeInHierarchy()) return;
  // The face's reach across the bar's own space.
  const Rect world = RectGeometry::WorldRect(faceRect);
  const float a = RectGeometry::InverseTransformPoint(space, Vector3(world.xMin(), world.center().y, 0)).x;
  const float z = RectGeometry::InverseTransformPoint(space, Vector3(world.xMax(), world.center().y, 0)).x;
  // Its box for its width: measuring the words would allocate in every frame of the play.
  const bool left = FaceCoversRightSpot(space->rect().xMax(), rect->rect().width, std::min(a, z), std::max(a, z));
  if (left == onLeft_) return;
  onLeft_ = left;
  const float side = left ? 0.0f : 1.0f;
  rect->anchorMin = Vector2(side, rect->anchorMin.y);
  rect->anchorMax = Vector2(side, rect->anchorMax.y);
  // The pivot mirrors the anchor, so the number grows away from the bar.
  rect->pivot = Vector2(1 - side, rect->pivot.y);
  rect->anchoredPosition = Vector2(left ? -kGap : kGap, rect->anchoredPosition.y);
  number->alignment = left ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
}

void HealthNumberSide::RemapRefs(const RefRemap& remap) { remap(bar); }

}  // namespace game
