#include "progression/achievements/AchievementNotificationItemController.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

namespace {

// A long title ("Two Drummel mode is unlocked") keeps its one line, smaller.
void FitOnOneLine(engine::Text& label) {
  engine::RectTransform* box = label.rectTransform();
  if (!box) return;
  // Drawn at a screen's pixel size, bold letters run a little wider than measured.
  const float room = box->rect().width / 1.1f;
  const int smallest = std::max(14, label.fontSize * 2 / 3);
  while (label.fontSize > smallest && label.preferredWidth() > room) --label.fontSize;
}

}  // namespace

void AchievementNotificationItemController::Show(std::shared_ptr<IAchievement> shown) {
  achievement = std::move(shown);
  if (!achievement) return;
  txtTitle->text = achievement->Title();
  FitOnOneLine(*txtTitle);
  txtContent->text = achievement->Content();
  icon->sprite = achievement->Icon();
  const bool avatar = achievement->UseAvatarAchievementFilter();
  secondaryIcon->gameObject()->SetActive(avatar);
  if (avatar) secondaryIcon->sprite = achievement->SecondaryIcon();
  engine::Tweens::Scale(transform(), engine::Vector3(0, 0, 0), kShrinkDuration)->SetDelay(kShrinkDelay);
}

}  // namespace game
