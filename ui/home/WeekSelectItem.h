#pragma once
// The picture of one story week on the week screen: its track labels in
// slot order and, optionally, the stage character that bobs to the beat.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Text.h"

namespace game {

class WeekSelectItem : public engine::CopyableComponent<WeekSelectItem, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "WeekSelectItem"; }

  std::vector<engine::Ref<engine::Text>> listTrack;
  engine::Ref<engine::GameObject> character;

  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& t : listTrack) remap(t);
    remap(character);
  }
};

}  // namespace game
