#pragma once
// Something that fires on demand. Owners hold arrays of triggers filled in
// the scenes and call Trigger on each entry; what happens is up to the kind.
#include <functional>
#include <string>
#include <vector>

#include "base/settings/StoredSettings.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Animator.h"
#include "engine/settings/Settings.h"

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

  // The player's flashing-lights setting: on unless stored as 0 or below.
  static inline std::function<bool()> IsFlashLightEnabled = [] { return StoredSettings::isFlashLightEnable(); };

  void Trigger() override;
  // A copied stage's trigger drives the copied animators.
  void RemapRefs(const RefRemap& remap) override {
    for (auto& a : animators) remap(a);
  }
};

// Shows one object of a set, drawn at random, and hides the others: at once,
// or hiding the others at once and showing the chosen one after its delay.
// Scenes bind the two operations to their events.
class RandomEnable : public Behaviour {
 public:
  std::string TypeName() const override { return "RandomEnable"; }
  std::vector<Ref<GameObject>> objects;
  std::vector<float> timeDelays;

  void RandomEnableObject();
  // A chosen object without a delay is a scene error: logged, and the
  // objects after it are left as they are.
  void RandomEnableObjectDelay();
  void RemapRefs(const RefRemap& remap) override {
    for (auto& o : objects) remap(o);
  }

 private:
  Routine ShowAfter(Ref<GameObject> target, float seconds);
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
