#include "progression/rewards/LuckyItem.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace game {
using namespace engine;

bool LuckyItem::IsActivating() const {
  if (!isActivated) return false;
  const float span = info ? info->timeActivating : 0;
  return Time::realtimeSinceStartup() < timeStartActivating + span;
}

void LuckyItem::Update() {
  if (isActivated && !IsActivating()) {
    isActivated = false;
    OnFinishActivating();
  }
}

void LuckyItem::OnActivate() {
  if (isActivated) return;
  isActivated = true;
  timeStartActivating = Time::realtimeSinceStartup();
}

void LuckyItem::End() {
  isStarted = false;
  gameObject()->SetActive(false);
}

void LuckyItem::Init(const LuckyItemInfo& settings) {
  info = &settings;
  isStarted = true;
  isActivated = false;
}

bool LuckyItem::IsTouched(Vector3 point) const {
  const Vector3 at = transform()->position();
  // The edges count, as far as a touch's way from the screen to the world
  // rounds: a tap on the lane beside a star stands right on its box's side,
  // a hair in or out by the window's size.
  const float x = offsetTouchX + kEdgeRounding, y = offsetTouchY + kEdgeRounding;
  return point.x >= at.x - x && point.x <= at.x + x && point.y >= at.y - y && point.y <= at.y + y;
}

}  // namespace game
