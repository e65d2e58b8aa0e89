#include "engine/ui/Selectable.h"

#include "engine/render/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject());
}

}  // namespace engine
