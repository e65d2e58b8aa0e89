/*
 * Flips the stored voice setting of the character last given to Enable and redraws both marks;
 * without a character a click does nothing.
 */
#include "ui/selection/CharacterVoiceButton.h"

namespace game {

void CharacterVoiceButton::ShowMarks(bool on) {
  if (gEnable) gEnable->SetActive(on);
  if (gDisable) gDisable->SetActive(!(gEnable && gEnable->activeSelf()));
}

void CharacterVoiceButton::Enable(std::shared_ptr<CharacterResource> resource) {
  resource_ = std::move(resource);
  ShowMarks(resource_ && resource_->IsVoiceEnabled());
}

void CharacterVoiceButton::OnTogged() {
  if (!resource_) return;
  const bool on = !resource_->IsVoiceEnabled();
  resource_->SetVoiceEnabled(on);
  ShowMarks(on);
}

}  // namespace game
