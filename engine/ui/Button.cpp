#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Press();
}

}  // namespace engine
