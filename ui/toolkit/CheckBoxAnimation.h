#pragma once
// A two-state box drawn by two frame animations, one per state. A toggle
// plays the new state's animation while game time runs, and jumps to its
// resting (last) frame while the game is paused.
#include <string>

#include "content/skins/ImageAnimate.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class CheckBoxAnimation : public engine::CopyableComponent<CheckBoxAnimation, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CheckBoxAnimation"; }

  engine::Ref<ImageAnimate> enable;
  engine::Ref<ImageAnimate> disable;
  bool isEnable = true;

  void Init(bool state);
  void Toggle();
  void ApplyState(bool animate);
};

}  // namespace game
