/*
 * Ties the stored login count to the game clock and the popup when the screen starts. Start
 * chooses the bonus, counts the day, may open the popup, and only then moves the last login date,
 * because the count is decided by comparing today with that date.
 */
#include "progression/rewards/LoginBonusController.h"

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "engine/settings/Settings.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

void LoginBonusController::Start() {
  if (GameConfig::IS_LOGIN_BONUS_ENABLED >= 1 && loginBonusCollection) {
    const auto active = loginBonusCollection->GetActiveLoginBonuses();
    if (!active.empty()) {
      currentLoginBonus = active.front();
      CalculateLoginBonusReward();
      if (!PlayerDataStore::ThisRun().loginBonusShown && currentLoginBonus->HasRewardToClaim()) {
        ShowLoginBonusPopup();
        PlayerDataStore::ThisRun().loginBonusShown = true;
      }
    }
  }
  // Runs even with no active bonus, so one that opens later on the same date earns its first day
  // on the next date.
  UpdateTimeLogin();
  // The earned day and the date it was earned on reach the disk together.
  engine::Settings::Save();
}

void LoginBonusController::CalculateLoginBonusReward() {
  if (!currentLoginBonus) return;
  const engine::DateTime last = PlayerDataStore::GetLastTimeLogin();
  const engine::DateTime today = GameClock::GetNow().Date();
  // A gap of several dates still earns one day: 3 May to 5 May is 2 days apart but adds 1.
  const bool newDay = (today - last).Days() > 0;
  const std::string& id = currentLoginBonus->id;
  PlayerDataStore::SetLoginDay(id, PlayerDataStore::GetLoginDay(id) + (newDay ? 1 : 0));
}

void LoginBonusController::UpdateTimeLogin() { PlayerDataStore::SetLastTimeLogin(GameClock::GetNow().Date()); }

void LoginBonusController::ShowLoginBonusPopup() {
  if (!currentLoginBonus) return;
  StartCoroutine(RewardSystem::ins()->CheckAndDownloadResources(nullptr));
  if (LoginBonusPopup* popup = loginBonusPopup.get()) popup->Show(currentLoginBonus);
}

}  // namespace game
