#pragma once
// The login bonus popup: the days of one bonus as tiles, the login day line
// and a Claim button, shown while some earned day is unclaimed, that claims
// the first claimable day per press.
#include <memory>
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "progression/rewards/LoginBonusCollection.h"
#include "progression/rewards/LoginBonusItem.h"

namespace game {

class LoginBonusPopup : public InScriptTextTranslatorUI {
 public:
  std::string TypeName() const override { return "LoginBonusPopup"; }

  // Set in the scene.
  engine::Ref<engine::Transform> container;
  engine::Ref<engine::GameObject> itemTemplate;  // carries a LoginBonusItem
  engine::Ref<engine::Text> loginDayTxt;
  engine::Ref<engine::GameObject> btnClaim;
  engine::Ref<engine::GameObject> btnClose;  // beside Claim, or alone in the middle

  // The tiles' grid, rows from the top, centred.
  static constexpr int kColumns = 4;
  static constexpr float kTileGap = 16;
  // The buttons' centres across the card while both show.
  static constexpr float kButtonColumn = 130;

  std::string shownBonusId;
  std::shared_ptr<LoginBonusMaster> currentBonus;

  void Show(const std::shared_ptr<LoginBonusMaster>& bonus);
  void Claim();
  void Hide();
  void RefreshClaimButton();
  void OnUpdateTextLandguage() override;

 private:
  void WriteLoginDay();
  static void PlaceTile(engine::GameObject* tile, int index, int count);
};

}  // namespace game
