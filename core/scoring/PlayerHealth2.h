#pragma once
// A whole-number health model beside the health bar: every time its value
// is set, each band holding the new value fires its trigger, and reaching
// zero during a play starts the game-over flow.
#include <string>
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

struct PlayerHealthChange {
  int minHealth = 0;
  int maxHealth = 0;
  Ref<DoTrigger> animationTrigger;
};

class PlayerHealth2 : public Behaviour {
 public:
  std::string TypeName() const override { return "PlayerHealth2"; }

  // The last instance that started; absent when none or destroyed.
  static inline Ref<PlayerHealth2> ins;

  int maxHealth = 20;
  int currentHealth = 20;
  std::vector<PlayerHealthChange> listHealthChangeTrigger;

  void Start() override;
  void RemapRefs(const RefRemap& remap) override;

  void SetHP(int health);
  void Change(int delta);
  void RecoverFull();

 private:
  void ApplyHealthChangeTriggers();
};

}  // namespace game
