#pragma once
// One note of a chart paired with the sound-font region that sings it, kept
// on a scene object for the scene's own controls.
#include "content/soundfont/SoundFontData.h"
#include "core/notes/BoxBaseData.h"
#include "engine/objects/Behaviour.h"

namespace game {

class PianoData : public engine::CopyableComponent<PianoData, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PianoData"; }

  BoxBaseData data;
  SFZItem sfzItem;
};

}  // namespace game
