/*
 * Words the miss condition and builds one with the largest int as its limit.
 */
#include "progression/conditions/MissFilter.h"

#include <limits>

#include "progression/conditions/FilterText.h"

namespace game {

std::string MissFilter::Description() const {
  // Decided by the limit alone: 0 gives this text whatever compareModes is, while 1 takes the
  // ThresholdFilter wording.
  if (totalMiss < 1) return FilterText::Translate("No miss");
  return ThresholdFilter::Description();
}

std::shared_ptr<MissFilter> MissFilter::UnlimitMissFilter() {
  return Create(std::numeric_limits<int>::max(), CompareMode::LESS_THAN);
}

}  // namespace game
