#pragma once
// The rewards of an event's data record: which belong to a week, and the
// grant, which unlocks each reward's item (a character of a side or a note
// skin) under the keys the selection screens read. A week of the record is
// marked received under its own key, the event id + "_reward_" + the week's
// number, apart from the event scene's week claims.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"

namespace game {

class EventDataRewards {
 public:
  static std::vector<EventReward> GetWeekRewards(const EventData& data, int week);
  // The unlock key prefix of a reward kind; any other value unlocks a hero.
  static const std::string& UnlockPrefix(EventRewardType type);
  static std::string Mark(const std::string& eventId, int week);
  // The reward's week marked received, then its item unlocked, and saved.
  static void GrantReward(const EventData& data, const EventReward& reward);
  // Every reward of the week with its mark in one save; false, and nothing
  // written, for a week granted before or one without rewards.
  static bool GrantWeekRewards(const EventData& data, int week);
  static bool IsReceived(const EventReward& reward, const std::string& eventId);
};

}  // namespace game
