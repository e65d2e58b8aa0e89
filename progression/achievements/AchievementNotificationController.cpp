#include "progression/achievements/AchievementNotificationController.h"

#include "engine/objects/Instantiate.h"
#include "engine/objects/WhileAlive.h"
#include "progression/achievements/AchievementNotificationItemController.h"
#include "progression/economy/CommonUtils.h"
#include "ui/toolkit/DelayedCall.h"

namespace game {

void AchievementNotificationController::Show(const AchievementList& achievements) {
  if (achievements.empty()) return;
  // Hidden items too: a batch that came while the panel was hidden must not
  // leave its shrunk items behind for good.
  for (auto* item : collectedAchievementContainer->GetComponentsInChildren<AchievementNotificationItemController>(true))
    engine::Object::Destroy(item->gameObject());
  for (const auto& a : achievements) BindToUI(a);
  gameObject()->SetActive(true);
  StopCoroutine(hideAfterShrink_);
  hideAfterShrink_ = StartCoroutine(DelayedCall::After(
      AchievementNotificationItemController::kShrinkDelay + AchievementNotificationItemController::kShrinkDuration,
      engine::WhileAlive(this, &AchievementNotificationController::Hide)));
}

void AchievementNotificationController::BindToUI(const std::shared_ptr<IAchievement>& achievement) {
  engine::GameObject* item = engine::Object::Instantiate(collectedAchievementPrefab.get());
  // A template gone with an earlier run announces nothing rather than crash.
  if (!item || !item->GetComponent<AchievementNotificationItemController>()) return;
  item->GetComponent<AchievementNotificationItemController>()->Show(achievement);
  CommonUtils::AttachToParent(item->transform(), collectedAchievementContainer.get());
}

void AchievementNotificationController::Hide() { gameObject()->SetActive(false); }

}  // namespace game
