#include "core/taps/LaneStrip.h"

#include <algorithm>

namespace game {

using namespace engine;

void LaneStrip::Lay(Transform* strip, float y, float length) {
  if (!strip) return;
  auto* rest = strip->gameObject()->GetComponent<LaneStrip>();
  if (!rest) rest = strip->gameObject()->AddComponent<LaneStrip>();
  rest->restY = y;
  rest->restLength = length;
  strip->localPosition.y = y;
  strip->localScale.y = length;
}

void LaneStrip::FitRow(Transform* row, float grow, float footY, float topY) {
  // Past the edge by a little, so no line of sky shows at it.
  constexpr float kPast = 0.25f;
  if (!row || !(grow > 0)) return;
  for (LaneStrip* strip : row->gameObject()->GetComponentsInChildren<LaneStrip>(true)) {
    Transform* t = strip->transform();
    float y = strip->restY * grow, length = strip->restLength * grow;
    if (Transform* parent = t->parent(); parent && std::isfinite(footY) && std::isfinite(topY)) {
      // The strip's far end is its lower one: the screen's foot for an
      // upright row, its top for a row turned over.
      const float foot = parent->InverseTransformPoint(Vector3(0, footY, 0)).y;
      const float top = parent->InverseTransformPoint(Vector3(0, topY, 0)).y;
      const float edge = std::min(foot, top) - kPast, near = y + length / 2;
      if (y - length / 2 > edge) {
        length = near - edge;
        y = (near + edge) / 2;
      }
    }
    t->localPosition.y = y;
    t->localScale.y = length;
  }
}

}  // namespace game
