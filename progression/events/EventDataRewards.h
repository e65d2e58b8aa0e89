#pragma once
// The rewards of an event's data record: which belong to a week, and the
// week's grant, which unlocks each reward's item (a character of a side or
// a note skin) under the keys the selection screens read. A week is marked
// received under the same key as the event scene's claims.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"

namespace game {

class EventDataRewards {
 public:
  static std::vector<EventReward> GetWeekRewards(const EventData& data, int week);
  // The unlock key prefix of a reward kind; any other value unlocks a hero.
  static const std::string& UnlockPrefix(EventRewardType type);
  // The week id the received mark of week `weekIndex` of the event carries:
  // the running event's week at that place, else the number.
  static std::string WeekIdOf(const std::string& eventId, int weekIndex);
  // The mark, its unlocks and one save; false, and nothing written, for a
  // week granted before or one without rewards.
  static bool GrantWeekRewards(const EventData& data, int week);
  static bool IsReceived(const EventReward& reward, const std::string& eventId);
};

}  // namespace game
