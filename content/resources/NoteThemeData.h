#pragma once
// A note skin: the tap area and the two note templates the play uses in
// place of the scene's or the map's.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class NoteThemeData : public engine::CopyableComponent<NoteThemeData, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "NoteThemeData"; }
  engine::Ref<engine::GameObject> tapArea;
  engine::Ref<engine::GameObject> shortNote;
  engine::Ref<engine::GameObject> longNote;
};

}  // namespace game
