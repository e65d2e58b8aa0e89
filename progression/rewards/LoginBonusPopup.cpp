/*
 * Builds one tile per day of a bonus, lays them out in centred rows and keeps the Claim and Close
 * buttons in step with what is left to claim. Show fills the container and Claim hands the press
 * to a tile, which does the claiming itself. A tile's claim calls back into RefreshClaimButton, so
 * the buttons follow whichever way a day was claimed.
 */
#include "progression/rewards/LoginBonusPopup.h"

#include <algorithm>

#include "base/localisation/TextTranslator.h"
#include "base/store/PlayerDataStore.h"
#include "engine/objects/Transform.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Format.h"

namespace game {

void LoginBonusPopup::Show(const std::shared_ptr<LoginBonusMaster>& bonus) {
  if (!bonus) return;
  currentBonus = bonus;
  engine::Transform* parent = container.get();
  // Tiles are rebuilt only when the bonus id changes; reopening the same bonus keeps them, with
  // the tint and mark each one set on its own claim.
  if (bonus->id != shownBonusId && parent) {
    while (parent->childCount() > 0) engine::Object::DestroyImmediate(parent->GetChild(0)->gameObject());
    engine::GameObject* source = itemTemplate.get();
    int index = 0;
    for (const LoginBonusDayMaster& day : bonus->days) {
      engine::GameObject* tile = source ? engine::Object::Instantiate(source, parent) : nullptr;
      LoginBonusItem* item = tile ? tile->GetComponent<LoginBonusItem>() : nullptr;
      if (!item) continue;
      tile->name = "Day" + std::to_string(day.day);
      PlaceTile(tile, index++, static_cast<int>(bonus->days.size()));
      tile->SetActive(true);
      item->Init(bonus->id, day, engine::WhileAlive(this, &LoginBonusPopup::RefreshClaimButton));
    }
    WriteLoginDay();
    shownBonusId = bonus->id;
  }
  gameObject()->SetActive(true);
  RefreshClaimButton();
}

// Centres each row by its own tile count. With 7 tiles 100 wide the step is 116: index 4 falls in
// row 1, which holds 3 tiles, so x is (0 - 1) * 116 = -116, and index 5 lands at 0. Rows go down,
// hence the negative y.
void LoginBonusPopup::PlaceTile(engine::GameObject* tile, int index, int count) {
  auto* rect = dynamic_cast<engine::RectTransform*>(tile->transform());
  if (!rect) return;
  const int row = index / kColumns;
  const int inRow = std::min(kColumns, count - row * kColumns);
  const float step = rect->sizeDelta.x + kTileGap;
  const float x = (static_cast<float>(index % kColumns) - static_cast<float>(inRow - 1) / 2) * step;
  rect->anchoredPosition = engine::Vector2(x, -static_cast<float>(row) * (rect->sizeDelta.y + kTileGap));
}

void LoginBonusPopup::Claim() {
  if (engine::Transform* parent = container.get())
    for (int i = 0; i < parent->childCount(); ++i) {
      LoginBonusItem* item = parent->GetChild(i)->gameObject()->GetComponent<LoginBonusItem>();
      if (item && item->HasRewardToClaim()) {
        item->ClaimReward();
        // One press claims one day; the tiles stand in the order of the bonus's days, so the
        // earliest listed claimable day goes first.
        break;
      }
    }
  RefreshClaimButton();
}

void LoginBonusPopup::Hide() { gameObject()->SetActive(false); }

void LoginBonusPopup::RefreshClaimButton() {
  const bool claimable = currentBonus && currentBonus->HasRewardToClaim();
  if (engine::GameObject* b = btnClaim.get()) b->SetActive(claimable);
  // Once nothing is left to claim, Close stands alone in the card's middle.
  if (engine::GameObject* close = btnClose.get())
    if (auto* r = dynamic_cast<engine::RectTransform*>(close->transform())) {
      engine::Vector2 at = r->anchoredPosition;
      // Only x changes, so the height set in the scene stays. Without a Claim button Close is
      // centred too.
      at.x = claimable && btnClaim ? kButtonColumn : 0;
      r->anchoredPosition = at;
    }
}

void LoginBonusPopup::OnUpdateTextLandguage() {
  InScriptTextTranslatorUI::OnUpdateTextLandguage();
  if (currentBonus) WriteLoginDay();
}

void LoginBonusPopup::WriteLoginDay() {
  engine::Text* line = loginDayTxt.get();
  if (!line || !currentBonus) return;
  TextTranslator* t = TextTranslator::Instance();
  const std::string format = t ? t->GetCurrentLanguageTextByContentDefault("Login Day: {0}") : "Login Day: {0}";
  line->text = engine::Format(format, std::to_string(PlayerDataStore::GetLoginDay(currentBonus->id)));
}

}  // namespace game
