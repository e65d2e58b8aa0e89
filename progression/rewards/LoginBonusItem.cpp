#include "progression/rewards/LoginBonusItem.h"

#include "base/localisation/TextTranslator.h"
#include "base/store/PlayerDataStore.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

void LoginBonusItem::Init(const std::string& bonus, const LoginBonusDayMaster& day, std::function<void()> claimed) {
  bonusId = bonus;
  dayData = &day;
  onClaimed = std::move(claimed);
  WriteDayLabel();
  // A day's own picture shows in its own colours, as the reward popup shows it;
  // only the template's plain disc carries the template's colour.
  if (day.iconReward)
    if (engine::Image* i = iconReward.get()) {
      i->sprite = day.iconReward;
      i->color = engine::Color::white();
    }
  const bool done = PlayerDataStore::IsLoginBonusRewardClaimed(bonusId, day.day);
  if (engine::GameObject* mark = iconRewardClaimed.get()) mark->SetActive(done);
  if (engine::Image* i = iconDay.get())
    i->color = done ? kClaimedTint : PlayerDataStore::GetLoginDay(bonusId) < day.day ? kLockedTint : kClaimableTint;
}

bool LoginBonusItem::HasRewardToClaim() const {
  return dayData && !PlayerDataStore::IsLoginBonusRewardClaimed(bonusId, dayData->day) &&
         PlayerDataStore::GetLoginDay(bonusId) >= dayData->day;
}

void LoginBonusItem::ClaimReward() {
  if (!HasRewardToClaim()) return;
  const std::string mark = LoginBonusMaster::ClaimKey(bonusId, dayData->day);
  RewardRefs rewards(dayData->rewards.begin(), dayData->rewards.end());
  // The mark and the rewards go to disk in one save: a stop keeps both or neither.
  if (!RewardSystem::ins()->Claim(mark, rewards)) return;
  if (engine::Image* i = iconDay.get()) i->color = kClaimedTint;
  if (engine::GameObject* m = iconRewardClaimed.get()) m->SetActive(true);
  if (onClaimed) onClaimed();
}

void LoginBonusItem::OnUpdateTextLandguage() {
  InScriptTextTranslatorUI::OnUpdateTextLandguage();
  if (dayData) WriteDayLabel();
}

void LoginBonusItem::WriteDayLabel() {
  engine::Text* label = txtDay.get();
  if (!label || !dayData) return;
  if (!dayData->dayText.empty()) {
    label->text = dayData->dayText;
    return;
  }
  TextTranslator* t = TextTranslator::Instance();
  label->text =
      (t ? t->GetCurrentLanguageTextByContentDefault("DAY") : std::string("DAY")) + " " + std::to_string(dayData->day);
}

}  // namespace game
