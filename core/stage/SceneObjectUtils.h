#pragma once
// A scene object's component of a kind, added when the object has none: the
// music controllers take their level data this way, the game screen its
// count-in's intro data.
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "progression/economy/CommonUtils.h"

namespace game {

class SceneObjectUtils {
 public:
  template <class T>
  static T* GetOrAddComponent(const engine::Ref<engine::GameObject>& object) {
    return CommonUtils::FindOrAddComponent<T>(object);
  }
};

}  // namespace game
