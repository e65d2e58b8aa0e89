#pragma once
// Runs the login bonus when its screen starts: the first active bonus earns
// a day on the first start of a new calendar date, the popup opens by itself
// at most once per run while an earned day waits, and today becomes the
// last login date. The day count and the date are saved together, so a
// stopped start earns its day once.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/rewards/LoginBonusCollection.h"
#include "progression/rewards/LoginBonusPopup.h"

namespace game {

class LoginBonusController : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "LoginBonusController"; }

  std::shared_ptr<LoginBonusCollection> loginBonusCollection;
  engine::Ref<LoginBonusPopup> loginBonusPopup;
  std::shared_ptr<LoginBonusMaster> currentLoginBonus;

  void Start() override;
  void CalculateLoginBonusReward();
  void UpdateTimeLogin();
  void ShowLoginBonusPopup();
};

}  // namespace game
