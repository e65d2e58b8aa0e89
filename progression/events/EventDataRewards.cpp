#include "progression/events/EventDataRewards.h"

#include "content/resources/CharacterResourceCollection.h"
#include "core/play/level/LevelController.h"
#include "progression/economy/PlayerDataStore.h"
#include "progression/events/EventRewardGrant.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

std::vector<EventReward> EventDataRewards::GetWeekRewards(const EventData& data, int week) {
  std::vector<EventReward> out;
  for (const EventReward& r : data.listEventReward)
    if (r.weekIndex == week) out.push_back(r);
  return out;
}

const std::string& EventDataRewards::UnlockPrefix(EventRewardType type) {
  static const std::string kNote = "NOTE-";
  switch (type) {
    case EventRewardType::Partner: return CharacterResourceCollection::PARTNER_PREFIX;
    case EventRewardType::OpponentCharacter: return CharacterResourceCollection::OP_PREFIX;
    case EventRewardType::ArrowTheme: return kNote;
    default: return CharacterResourceCollection::HERO_PREFIX;
  }
}

std::string EventDataRewards::WeekIdOf(const std::string& eventId, int weekIndex) {
  const LevelController* level = LevelController::ins;
  const EventDataMaster* event = level && level->eventService ? level->eventService->currentEvent() : nullptr;
  if (event && event->eventId == eventId && weekIndex >= 0 &&
      static_cast<size_t>(weekIndex) < event->eventWeeksData.size())
    return event->eventWeeksData[static_cast<size_t>(weekIndex)].weekId;
  return std::to_string(weekIndex);
}

bool EventDataRewards::GrantWeekRewards(const EventData& data, int week) {
  const std::vector<EventReward> rewards = GetWeekRewards(data, week);
  if (rewards.empty()) return false;
  const std::string weekId = WeekIdOf(data.eventId, week);
  if (EventRewardGrant::IsReceived(data.eventId, weekId, week)) return false;
  // The unlocks are written in the claim, with its mark, before its one save.
  return RewardSystem::ins()->Claim(EventRewardGrant::Mark(data.eventId, weekId), {}, [&rewards] {
    for (const EventReward& r : rewards)
      PlayerDataStore::SetResourceUnlocked(UnlockPrefix(r.rewardType), r.rewardId, 1);
  });
}

bool EventDataRewards::IsReceived(const EventReward& reward, const std::string& eventId) {
  return EventRewardGrant::IsReceived(eventId, WeekIdOf(eventId, reward.weekIndex), reward.weekIndex);
}

}  // namespace game
