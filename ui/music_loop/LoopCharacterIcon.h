#pragma once
// A tray icon of the mixer: touching it places its character into the
// selected slot, touching it again takes the character off the stage.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "ui/music_loop/LoopCharacter.h"

namespace game {

class LoopCharacterSlot;

enum class IconState { UnSelected = 0, Selected = 1 };

class LoopCharacterIcon : public engine::CopyableComponent<LoopCharacterIcon, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LoopCharacterIcon"; }

  IconState state = IconState::UnSelected;
  engine::Ref<LoopCharacter> character;  // the template this icon places
  engine::Ref<engine::Image> icon;
  engine::Ref<LoopCharacterSlot> slot;
  std::function<void()> onIconClick;

  void Start() override { UpdateState(); }
  void UpdateState();
  void OnClick();
  void OnSelect();
  void OnUnSelect();
  // The variant changed (glitch: into the horror variant): the counterpart takes over.
  void SwapCharacter(bool glitch);

 private:
  void ShowPicture(bool placed);
};

}  // namespace game
