#include "progression/achievements/AchievementNotificationItemController.h"

#include "engine/tweens/TransformTweens.h"

namespace game {

void AchievementNotificationItemController::Show(std::shared_ptr<IAchievement> shown) {
  achievement = std::move(shown);
  if (!achievement) return;
  txtTitle->text = achievement->Title();
  txtContent->text = achievement->Content();
  icon->sprite = achievement->Icon();
  const bool avatar = achievement->UseAvatarAchievementFilter();
  secondaryIcon->gameObject()->SetActive(avatar);
  if (avatar) secondaryIcon->sprite = achievement->SecondaryIcon();
  engine::Tweens::Scale(transform(), engine::Vector3(0, 0, 0), kShrinkDuration)->SetDelay(kShrinkDelay);
}

}  // namespace game
