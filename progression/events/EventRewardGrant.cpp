#include "progression/events/EventRewardGrant.h"

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "progression/economy/PlayerDataStore.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "progression/rewards/ListRewardData.h"
#include "progression/rewards/RewardSystem.h"

namespace game {
using engine::Debug;
using engine::Settings;

std::string EventRewardGrant::Mark(const std::string& eventId, const std::string& weekId) {
  return "EventRewardReceived-" + eventId + "-" + weekId;
}

std::shared_ptr<RewardData> EventRewardGrant::FindReward(const std::string& rewardId) {
  // The reward lists' reader comes with the reward screens.
  AdAccumulateRewardController::RegisterTemplates();
  if (auto list = engine::Resources::Load<ListRewardData>(kRewardListPath))
    for (const auto& r : list->listRewardData)
      if (r && r->id == rewardId) return r;
  Debug::LogWarning("No reward record " + rewardId + " for an event week");
  return nullptr;
}

bool EventRewardGrant::IsReceived(const std::string& eventId, const std::string& weekId, int weekIndex) {
  if (RewardSystem::IsClaimed(Mark(eventId, weekId))) return true;
  if (weekIndex < 0) return false;
  const std::string old = eventId + "_reward_" + std::to_string(weekIndex);
  if (!Settings::HasKey(old)) return false;
  const bool received = Settings::GetInt(old) > 0;
  Settings::DeleteKey(old);
  if (received) PlayerDataStore::SetEventRewardReceived(eventId, weekId, 1);
  Settings::Save();
  return received;
}

bool EventRewardGrant::GrantWeek(const std::string& eventId, const EventWeekData& week) {
  const std::string mark = Mark(eventId, week.weekId);
  if (RewardSystem::IsClaimed(mark)) return false;
  RewardRefs rewards;
  for (const std::string& id : week.rewards)
    if (auto r = FindReward(id)) rewards.push_back(r);
  // Marking a week whose rewards are unknown would lose them for good.
  if (rewards.empty()) return false;
  return RewardSystem::ins()->Claim(mark, rewards);
}

}  // namespace game
