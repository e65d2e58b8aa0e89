#pragma once
// Custom objects already loaded this run, one per slot; an empty slot has
// not been loaded yet. The play reads them and never fills them.
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class CustomObjectCacheManager {
 public:
  static CustomObjectCacheManager& Instance() {
    static CustomObjectCacheManager cache;
    return cache;
  }

  engine::Ref<engine::GameObject> hero;
  engine::Ref<engine::GameObject> partner;
  engine::Ref<engine::GameObject> opponent;
  engine::Ref<engine::GameObject> noteTheme;
  engine::Ref<engine::GameObject> countDownStartGame;
  engine::Ref<engine::GameObject> comboText;
  engine::Ref<engine::GameObject> healthBar;
  engine::Ref<engine::GameObject> touchEffect;

  void Clear() { *this = CustomObjectCacheManager(); }
};

}  // namespace game
