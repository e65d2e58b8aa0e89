#pragma once
// The player's health bar choice as the play reads it. The custom object
// cache and the selected health bar resource live in the resource layer;
// the play reaches them through this seam.
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {
using namespace engine;

// One step of a health bar load: a load result carries the object, other
// steps (progress) carry none.
struct HealthBarLoadStep {
  Ref<GameObject> object;
};

class IHealthBarSelection {
 public:
  virtual ~IHealthBarSelection() = default;
  // The stored choice differs from the default health bar.
  virtual bool HasCustomHealthBar() = 0;
  // The health bar already loaded by the custom object cache, or none.
  virtual GameObject* CachedHealthBar() = 0;
  // Loads the chosen health bar resource.
  virtual Generator<HealthBarLoadStep> GetCustomHealthBar() = 0;
};

// The stored choice from the player's profile, the bar the custom object
// cache already holds and the selected health bar resource's load.
class StoredHealthBarSelection : public IHealthBarSelection {
 public:
  bool HasCustomHealthBar() override;
  GameObject* CachedHealthBar() override;
  Generator<HealthBarLoadStep> GetCustomHealthBar() override;
};

}  // namespace game
