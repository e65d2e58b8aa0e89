/*
 * Tells whether a widget can be used now, checking its own flags before it asks the canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject());
}

Selectable::Selectable() = default;
Selectable::Selectable(const Selectable&) = default;
Selectable::~Selectable() = default;

}  // namespace engine
