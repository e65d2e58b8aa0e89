#pragma once
// The mode hub's character sub-screen. Its preview stage stands in the world
// behind the hub's canvas, so while the sub-screen is open the hub's opaque
// backdrop and its menu step aside and the stage shows; once closed the
// stage hides again and they return.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class CharacterSubScreen : public engine::CopyableComponent<CharacterSubScreen, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterSubScreen"; }
  std::vector<engine::Ref<engine::GameObject>> hidden;
  engine::Ref<engine::GameObject> stage;
  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool open);
};

}  // namespace game
