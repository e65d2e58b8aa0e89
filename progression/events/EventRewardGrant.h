#pragma once
// Grants one event week's rewards exactly once, through the reward system's
// claim: the mark "EventRewardReceived-" + event + "-" + week id, the
// rewards' effects and a single save, then the received-reward popup. A set
// mark refuses the claim, so a double tap, the lasting claim button or a
// second Next grant nothing.
#include <memory>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "progression/rewards/RewardData.h"

namespace game {

class EventRewardGrant {
 public:
  // The reward records the event weeks name by id.
  static constexpr const char* kRewardListPath = "rewards/collections/event_rewards";

  static std::string Mark(const std::string& eventId, const std::string& weekId);
  // The record of a week's reward id; none (and a warning) for an id no
  // record has.
  static std::shared_ptr<RewardData> FindReward(const std::string& rewardId);
  static bool IsReceived(const std::string& eventId, const std::string& weekId);
  // False, and nothing written, when the week was granted already or none
  // of its rewards is known.
  static bool GrantWeek(const std::string& eventId, const EventWeekData& week);
};

}  // namespace game
