#pragma once
// Grants one event week's rewards exactly once: the claim mark
// "EventRewardReceived-" + event + "-" + week id, the rewards' effects and a
// single save, in that one call. A set mark refuses the claim, so a double
// tap, the lasting claim button or a second Next grant nothing.
#include <functional>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"

namespace game {

class EventRewardGrant {
 public:
  // Applies the week's reward ids (their stored effects, no save) and shows
  // them; none while no reward system is part of the build.
  static inline std::function<void(const std::vector<std::string>& rewardIds)> applyRewards;

  // The week's mark, read from the key both claim paths write; the key of
  // earlier builds (event id + "_reward_" + week number) is read once and
  // moved over.
  static bool IsReceived(const std::string& eventId, const std::string& weekId, int weekIndex = -1);
  // False, and nothing written, when the week was granted already.
  static bool GrantWeek(const std::string& eventId, const EventWeekData& week);
};

}  // namespace game
