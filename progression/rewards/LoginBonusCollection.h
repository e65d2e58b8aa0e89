#pragma once
// The login bonuses: each a numbered series of days with their rewards and
// an optional window of time. A bonus earns one day per new calendar date
// on which the home screen starts while it is the current one; earned days
// are claimed one at a time and never expire. All state is keyed by the
// bonus id: "login-day-" + id (days earned) and
// "login-bonus-claimed-reward-" + id + "-" + day (claimed).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/resources/DataAsset.h"
#include "engine/text/DateTime.h"
#include "progression/rewards/RewardData.h"

namespace game {

struct LoginBonusDayMaster {
  int day = 0;
  std::string dayText;
  std::vector<std::shared_ptr<RewardData>> rewards;
  std::shared_ptr<engine::Sprite> iconReward;
};

class LoginBonusMaster : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "LoginBonusMaster"; }

  std::string id;
  std::vector<LoginBonusDayMaster> days;
  std::string startTime;
  std::string endTime;

  // Some day is earned and not claimed (read from the stored state each time).
  bool HasRewardToClaim() const;
  bool IsDayClaimable(const LoginBonusDayMaster& day) const;
  // The claimed mark of a day: the stored key its claim writes.
  static std::string ClaimKey(const std::string& bonusId, int day);
  // start <= now < end, each bound optional. A bound that does not read as a
  // date and time leaves the bonus inactive, with a warning.
  bool IsActiveAt(const engine::DateTime& now) const;
};

class LoginBonusCollection : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "LoginBonusCollection"; }
  static constexpr const char* kResourcePath = "loginbonus/LoginBonusCollection";

  std::vector<std::shared_ptr<LoginBonusMaster>> listLoginBonusMasters;

  // The bonuses active at the game clock's now, in the collection's order.
  std::vector<std::shared_ptr<LoginBonusMaster>> GetActiveLoginBonuses() const;

  // The collection of a JSON text:
  //   {"bonuses": [{"id", "startTime", "endTime",
  //                 "days": [{"day", "dayText", "iconReward", "rewards": [RewardData...]}]}]}
  // None, with the reason, when the text is no such object.
  static std::shared_ptr<LoginBonusCollection> Read(const std::string& text, std::string* error = nullptr);
  // Lets the resources load the collection's file.
  static void RegisterLoader();
};

}  // namespace game
