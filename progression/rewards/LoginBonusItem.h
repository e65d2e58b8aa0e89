#pragma once
// One day tile of the login bonus popup: the day's label, reward picture and
// state (claimed grey with its mark, claimable yellow, locked magenta).
#include <functional>
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/rewards/LoginBonusCollection.h"

namespace game {

class LoginBonusItem : public InScriptTextTranslatorUI {
 public:
  std::string TypeName() const override { return "LoginBonusItem"; }

  static inline const engine::Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};
  static inline const engine::Color kClaimableTint{1, 235 / 255.0f, 4 / 255.0f, 1};
  static inline const engine::Color kLockedTint{1, 18 / 255.0f, 219 / 255.0f, 1};

  // Set in the template.
  engine::Ref<engine::GameObject> iconRewardClaimed;
  engine::Ref<engine::Text> txtDay;
  engine::Ref<engine::Image> iconReward;
  engine::Ref<engine::Image> iconDay;

  const LoginBonusDayMaster* dayData = nullptr;  // the bonus asset's, kept alive by the popup
  std::string bonusId;
  std::function<void()> onClaimed;

  void Init(const std::string& bonus, const LoginBonusDayMaster& day, std::function<void()> claimed);
  bool HasRewardToClaim() const;
  // Claims the day when it is claimable: its mark and rewards in one save.
  void ClaimReward();
  void OnUpdateTextLandguage() override;

 private:
  void WriteDayLabel();
};

}  // namespace game
