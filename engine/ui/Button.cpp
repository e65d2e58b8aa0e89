/*
 * Sends left clicks and calls to Press through one interactable check before onClick runs.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

bool Button::HasListener() const {
  if (onClick.runtimeListenerCount() > 0) return true;
  // Bound listeners count only with a target and a state other than Off.
  for (const auto& p : onClick.persistentListeners())
    if (p.target && p.state != ListenerState::Off) return true;
  return false;
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Press();
}

Button::Button() = default;
Button::~Button() = default;

}  // namespace engine
