/*
 * Matches a recorded play by the number of lanes pressed in it.
 */
#include "progression/conditions/LimitLaneFilter.h"

#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

std::shared_ptr<LimitLaneFilter> LimitLaneFilter::Create(int lanes) {
  auto filter = engine::CreateInstance<LimitLaneFilter>();
  filter->limitLane = lanes;
  return filter;
}

bool LimitLaneFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  // Equality, not an upper bound: with limitLane 2, a play on one lane fails just as one on three
  // does. The null test must stay first, as other events leave played null.
  return played && played->MatchRecord()->PressedLaneCount() == limitLane;
}

std::string LimitLaneFilter::Description() const { return FilterText::Fill("Only press on {0} lanes", limitLane); }

}  // namespace game
