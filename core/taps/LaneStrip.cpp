#include "core/taps/LaneStrip.h"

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

void LaneStrip::FitRow(Transform* row, float grow) {
  if (!row || !(grow > 0)) return;
  for (LaneStrip* strip : row->gameObject()->GetComponentsInChildren<LaneStrip>(true)) {
    Transform* t = strip->transform();
    t->localPosition.y = strip->restY * grow;
    t->localScale.y = strip->restLength * grow;
  }
}

}  // namespace game
