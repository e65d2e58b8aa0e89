/*
 * Activates the screen before starting the list's coroutine on the list controller; without one,
 * the click is still reported.
 */
#include "progression/achievements/AchievementCenterController.h"

#include "misc/analytics/AnalyticsHub.h"

namespace game {

void AchievementCenterController::ShowAchievementList() {
  gameObject()->SetActive(true);
  if (AchievementListController* list = achievementListController.get()) list->StartCoroutine(list->BuildList());
  AnalyticsHub::Instance().NavigationMenu->OnClick("Achievement");
}

}  // namespace game
