#include "core/scoring/HealthBarListController.h"

#include "content/resources/SelectedCustomResources.h"

namespace game {

std::shared_ptr<CustomObjectCollection> HealthBarListController::GetCollection() {
  return SelectedHealthBarResource::Instance().healthBarCollection;
}

}  // namespace game
