/*
 * Supplies the list base with the collection held by the SelectedComboTextResource instance, read
 * anew on each call.
 */
#include "core/scoring/ComboTextListController.h"

#include "content/resources/SelectedCustomResources.h"

namespace game {

std::shared_ptr<ComboTextCollection> ComboTextListController::GetCollection() {
  return SelectedComboTextResource::Instance().comboTextCollection;
}

}  // namespace game
