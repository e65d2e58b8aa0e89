#pragma once
// The mode hub's character sub-screen. Its preview stage stands in the world
// behind the hub's canvas, so while the sub-screen is open the hub's opaque
// backdrop and its menu step aside and the stage shows; once closed the
// stage hides again and they return. The MORE page and its own pages
// are such sub-screens too, over the menu.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

class CharacterSubScreen : public engine::CopyableComponent<CharacterSubScreen, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterSubScreen"; }
  std::vector<engine::Ref<engine::GameObject>> hidden;
  engine::Ref<engine::GameObject> stage;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool open);
  // Its buttons take taps from a moment after it shows, as a new scene's do:
  // the second tap of a double tap on the button that opened it opens nothing here.
  engine::Routine TakeTapsAfterTheMoment();
};

}  // namespace game
