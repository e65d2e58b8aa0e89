/*
 * Supplies the list with the collection held by SelectedTouchEffectResource::Instance(), looked up
 * anew on each call.
 */
#include "core/taps/TouchEffectListController.h"

#include "content/resources/SelectedCustomResources.h"

namespace game {
using namespace engine;

std::shared_ptr<TouchEffectCollection> TouchEffectListController::GetCollection() {
  return SelectedTouchEffectResource::Instance().touchEffectCollection;
}

}  // namespace game
