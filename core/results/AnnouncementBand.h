#pragma once
// Where the announcements over a result screen of a mode's own (the
// achievements its play collected) stand: a band the screen keeps clear of
// its title, its lines and its buttons. The achievement overlay looks for
// the one on the screen shown; the play's own result keeps its band itself.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"

namespace game {

class AnnouncementBand : public engine::CopyableComponent<AnnouncementBand, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AnnouncementBand"; }
  engine::Ref<engine::RectTransform> area;

  void RemapRefs(const engine::RefRemap& remap) override { remap(area); }
};

}  // namespace game
