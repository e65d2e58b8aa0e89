#include "ui/toolkit/ShowAnimation.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace game {

void ShowAnimation::Play() {
  ++playCount;
  Transform* t = transform();
  if (auto* rect = dynamic_cast<RectTransform*>(t)) {
    rect->anchoredPosition = Vector2(DefaultPosition.x, DefaultPosition.y);
    rect->localPosition.z = DefaultPosition.z;
  } else {
    t->localPosition = DefaultPosition;
  }
}

}  // namespace game
