/*
 * Moves an icon's character on and off the stage, keeping the icon's state and slot in step with
 * the slot's own link back to its icon. Placing goes through the slot's SetCharacter, removal
 * through its RemoveCharacter, which brings the placeholder back.
 */
#include "ui/music_loop/LoopCharacterIcon.h"

#include "base/log/DebugLogger.h"
#include "ui/music_loop/IMusicLoopMode.h"
#include "ui/music_loop/LoopCharacterSlot.h"

namespace game {
using namespace engine;

void LoopCharacterIcon::ShowPicture(bool placed) {
  if (!icon || !character) return;
  icon->sprite = placed ? character->icon : character->iconDie;
}

void LoopCharacterIcon::UpdateState() {
  if (state == IconState::Selected) OnSelect();
  else OnUnSelect();
}

void LoopCharacterIcon::OnClick() {
  if (onIconClick) onIconClick();
  if (state == IconState::Selected) OnUnSelect();
  else OnSelect();
}

void LoopCharacterIcon::OnSelect() {
  IMusicLoopMode& mode = IMusicLoopMode::Above(this);
  LoopCharacterSlot* target = mode.GetSelectedSlot();
  if (!target) {
    DebugLogger::LogInfo("No empty slot");
    return;
  }
  // The former icon leaves before this one takes over target->icon. A slot showing its placeholder
  // may still point to an old icon, hence the name check.
  if (!target->IsDefaultCharacter() && target->icon) target->icon->OnUnSelect();
  // State and both links are set before SetCharacter, because that placement can switch the
  // variant and swap the icons, which reads them.
  state = IconState::Selected;
  slot = target;
  target->icon = this;
  target->SetCharacter(character.get());
  ShowPicture(true);
  mode.SelectNextSlot();
}

void LoopCharacterIcon::OnUnSelect() {
  state = IconState::UnSelected;
  if (Ref<LoopCharacterSlot> held = slot) {
    slot = nullptr;
    held->RemoveCharacter();
  }
  ShowPicture(false);
}

void LoopCharacterIcon::SwapCharacter(bool glitch) {
  if (!character) return;
  LoopCharacter* candidate = character->swapCharacter.get();
  if (!candidate) {
    if (slot && slot->icon) slot->icon->OnUnSelect();
    return;
  }
  // A counterpart of the wrong variant is followed one step further, then given up.
  if (candidate->isGlitch != glitch) {
    candidate = candidate->swapCharacter.get();
    if (!candidate || candidate->isGlitch != glitch) return;
  }
  if (state == IconState::UnSelected) {
    character = candidate;
    ShowPicture(false);
    return;
  }
  // Kept aside because the OnUnSelect below clears this icon's own slot and state when it is the
  // occupant.
  Ref<LoopCharacterSlot> kept = slot;
  if (!kept) return;
  if (!kept->IsDefaultCharacter() && kept->icon) kept->icon->OnUnSelect();
  character = candidate;
  slot = kept;
  kept->icon = this;
  kept->SetCharacter(candidate);
  ShowPicture(true);
  state = IconState::Selected;
}

}  // namespace game
