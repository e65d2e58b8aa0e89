#pragma once
// Keeps a unit word (BPM) `gap` after the last shown of a row of digit slots,
// so a number shorter than its slots leaves no hole before its unit. The
// slots and the unit stand on one parent, anchored and pivoted at their left.
// Runs every frame, so a number set meanwhile takes its unit with it.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace game {

class UnitAfterDigits : public engine::CopyableComponent<UnitAfterDigits, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "UnitAfterDigits"; }

  std::vector<engine::Ref<engine::RectTransform>> slots;
  engine::Ref<engine::RectTransform> unit;
  float gap = 0;

  void LateUpdate() override { Arrange(); }
  void Arrange();
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
