/*
 * Resolves a week's reward ids to records and claims them together in RewardSystem. IsReceived and
 * GrantWeek both take their key from Mark, so check and claim agree.
 */
#include "progression/events/EventRewardGrant.h"

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "progression/rewards/AdAccumulateRewardController.h"
#include "progression/rewards/ListRewardData.h"
#include "progression/rewards/RewardSystem.h"

namespace game {
using engine::Debug;

// Claims are looked up by this exact text, so a change to its form would make claimed weeks look
// unclaimed.
std::string EventRewardGrant::Mark(const std::string& eventId, const std::string& weekId) {
  return "EventRewardReceived-" + eventId + "-" + weekId;
}

// When two records share an id, the first in the list wins.
std::shared_ptr<RewardData> EventRewardGrant::FindReward(const std::string& rewardId) {
  // The reward lists' reader comes with the reward screens.
  AdAccumulateRewardController::RegisterTemplates();
  if (auto list = engine::Resources::Load<ListRewardData>(kRewardListPath))
    for (const auto& r : list->listRewardData)
      if (r && r->id == rewardId) return r;
  Debug::LogWarning("No reward record " + rewardId + " for an event week");
  return nullptr;
}

bool EventRewardGrant::IsReceived(const std::string& eventId, const std::string& weekId) {
  return RewardSystem::IsClaimed(Mark(eventId, weekId));
}

bool EventRewardGrant::GrantWeek(const std::string& eventId, const EventWeekData& week) {
  const std::string mark = Mark(eventId, week.weekId);
  // Tested before the lookups, so a granted week loads no list and logs no warnings.
  if (RewardSystem::IsClaimed(mark)) return false;
  RewardRefs rewards;
  for (const std::string& id : week.rewards)
    if (auto r = FindReward(id)) rewards.push_back(r);
  // Marking a week whose rewards are unknown would lose them for good.
  if (rewards.empty()) return false;
  return RewardSystem::ins()->Claim(mark, rewards);
}

}  // namespace game
