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
  return point.x >= at.x - offsetTouchX && point.x <= at.x + offsetTouchX && point.y >= at.y - offsetTouchY &&
         point.y <= at.y + offsetTouchY;
}

}  // namespace game
