/*
 * Keeps no count in the object: both methods go to the shared progress storage by achievementId,
 * so the id must be set first.
 */
#include "progression/conditions/NoneVolatineCountableFilter.h"

#include "content/storage/ApplicationStorageRegistry.h"

namespace game {

void NoneVolatineCountableFilter::IncreaseCount() {
  ApplicationStorageRegistry::Instance().AchievementProgress().IncrementCounter(achievementId);
}

int NoneVolatineCountableFilter::CurrentCount() const {
  return ApplicationStorageRegistry::Instance().AchievementProgress().GetCounter(achievementId);
}

}  // namespace game
