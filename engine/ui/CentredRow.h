#pragma once
// Lays the listed pieces of a bar that are switched on side by side in list
// order, `step` apart centre to centre, the row centred on the bar's middle:
// a piece switched off leaves no hole. Runs every frame, so a piece that
// hides itself as it starts takes the row with it at once.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace engine {

class CentredRow : public CopyableComponent<CentredRow, Behaviour> {
 public:
  std::string TypeName() const override { return "CentredRow"; }

  float step = 0;
  std::vector<Ref<RectTransform>> pieces;

  void LateUpdate() override { Arrange(); }
  // The layout now, without waiting for the frame's end.
  void Arrange();
  void RemapRefs(const RefRemap& remap) override;
};

}  // namespace engine
