#pragma once
// A stage or interface reaction wired in the scene: firing it runs its
// listeners. Kinds with their own effect override Trigger.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace game {

class DoTrigger : public engine::CopyableComponent<DoTrigger, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "DoTrigger"; }
  engine::Event<> onTrigger;
  virtual void Trigger() { onTrigger.Invoke(); }
};

}  // namespace game
