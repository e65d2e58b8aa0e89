/*
 * Selects an event record's rewards by week and writes their unlocks and received marks to the
 * player's settings. Granting and checking both build their key with Mark, so its format must stay
 * as it is for stored claims to be found.
 */
#include "progression/events/EventDataRewards.h"

#include "base/store/PlayerDataStore.h"
#include "content/resources/CharacterResourceCollection.h"
#include "engine/settings/Settings.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {
void EventDataUnlock(const EventReward& r) {
  PlayerDataStore::SetResourceUnlocked(EventDataRewards::UnlockPrefix(r.rewardType), r.rewardId, 1);
}
}  // namespace

std::vector<EventReward> EventDataRewards::GetWeekRewards(const EventData& data, int week) {
  std::vector<EventReward> out;
  for (const EventReward& r : data.listEventReward)
    if (r.weekIndex == week) out.push_back(r);
  return out;
}

const std::string& EventDataRewards::UnlockPrefix(EventRewardType type) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNote = "NOTE-";
  switch (type) {
    case EventRewardType::Partner: return CharacterResourceCollection::PARTNER_PREFIX;
    case EventRewardType::OpponentCharacter: return CharacterResourceCollection::OP_PREFIX;
    case EventRewardType::ArrowTheme: return kNote;
    default: return CharacterResourceCollection::HERO_PREFIX;
  }
}

// Event "spring" and week 2 give "spring_reward_2".
std::string EventDataRewards::Mark(const std::string& eventId, int week) {
  return eventId + "_reward_" + std::to_string(week);
}

// The mark covers the whole week: after one reward is granted here, IsReceived is true for the
// week's others as well.
void EventDataRewards::GrantReward(const EventData& data, const EventReward& reward) {
  engine::Settings::SetInt(Mark(data.eventId, reward.weekIndex), 1);
  EventDataUnlock(reward);
  engine::Settings::Save();
}

bool EventDataRewards::GrantWeekRewards(const EventData& data, int week) {
  const std::vector<EventReward> rewards = GetWeekRewards(data, week);
  // Returns before the claim, so a week without rewards is never marked.
  if (rewards.empty()) return false;
  // The unlocks are written in the claim, with its mark, before its one save.
  return RewardSystem::ins()->Claim(Mark(data.eventId, week), {}, [&rewards] {
    for (const EventReward& r : rewards) EventDataUnlock(r);
  });
}

bool EventDataRewards::IsReceived(const EventReward& reward, const std::string& eventId) {
  // A key never written reads as 0, which means not received.
  return engine::Settings::GetInt(Mark(eventId, reward.weekIndex), 0) > 0;
}

}  // namespace game
