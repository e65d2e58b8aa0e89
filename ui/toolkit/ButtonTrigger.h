#pragma once
// Fires its triggers, in order, when its keyboard key goes down.
#include <string>
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/input/KeyCode.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class ButtonTrigger : public engine::CopyableComponent<ButtonTrigger, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ButtonTrigger"; }

  std::vector<engine::Ref<DoTrigger>> listTrigger;
  engine::KeyCode key = engine::KeyCode::A;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
