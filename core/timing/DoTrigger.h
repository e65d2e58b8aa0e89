#pragma once
// Something that fires on demand. Owners hold arrays of triggers filled in
// the scenes and call Trigger on each entry; what happens is up to the kind.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"

namespace game {
using namespace engine;

class DoTrigger : public Behaviour {
 public:
  std::string TypeName() const override { return "DoTrigger"; }
  virtual void Trigger() {}
};

// Fires a named trigger parameter on animators that declare it; names with
// "flash" in them stay silent while the player has switched flashing off.
class AnimationTrigger : public DoTrigger {
 public:
  std::string TypeName() const override { return "AnimationTrigger"; }
  std::vector<Ref<Animator>> animators;
  std::string triggerName;

  // The player's flashing-lights setting.
  static inline std::function<bool()> IsFlashLightEnabled = [] { return true; };

  void Trigger() override;
};

// Fisher-Yates with the shared random source.
template <class T>
void ShuffleInPlace(std::vector<T>& items);

}  // namespace game

#include "engine/math/Random.h"

namespace game {
template <class T>
void ShuffleInPlace(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    int j = Random::Range(0, i + 1);
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
  }
}
}  // namespace game
