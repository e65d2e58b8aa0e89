#pragma once
// Buttons of one kind standing together (a row of actions) set their labels
// at one type size: the smallest at which each of their faces fits its own
// label, so a longer word in another language does not leave one button
// smaller than its neighbour. A face switched off (a boost the mode has
// not) stands in no row: it takes the row's size but does not set it.
#include <string>
#include <vector>

#include "core/play/scene/ButtonFaceLayout.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"

namespace game {

class SameTypeSize : public engine::CopyableComponent<SameTypeSize, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SameTypeSize"; }
  std::vector<engine::Ref<ButtonFaceLayout>> faces;

  // Lays the faces out again and gives their labels the smallest size among them.
  void Apply();
  void OnEnable() override { Apply(); }
  // After a face laid itself out anew (its text or font changed).
  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override {
    for (engine::Ref<ButtonFaceLayout>& face : faces) remap(face);
  }

 private:
  // Each face's label size as last given, -1 for one switched off: one laid
  // out since (its text changed) or switched on or off differs.
  std::vector<int> given_;
};

}  // namespace game
