#include "progression/events/EventRewardGrant.h"

#include "engine/settings/Settings.h"
#include "progression/economy/PlayerDataStore.h"

namespace game {
using engine::Settings;

bool EventRewardGrant::IsReceived(const std::string& eventId, const std::string& weekId, int weekIndex) {
  if (PlayerDataStore::IsEventRewardReceived(eventId, weekId)) return true;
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
  if (PlayerDataStore::IsEventRewardReceived(eventId, week.weekId)) return false;
  PlayerDataStore::SetEventRewardReceived(eventId, week.weekId, 1);
  if (applyRewards) applyRewards(week.rewards);
  Settings::Save();
  return true;
}

}  // namespace game
