/*
 * Fills one challenge's item on the map and passes taps on its tasks outwards. Show stores the
 * challenge and panel first, because ShowGoals and later taps read them from the item. A tile's
 * tap reaches OnGoalTapped, which runs the click callbacks before it opens the panel.
 */
#include "progression/challenges/ChallengeItemController.h"

#include "engine/objects/Instantiate.h"
#include "progression/achievements/ChallengeAchievementItemController.h"
#include "progression/economy/CommonUtils.h"

namespace game {

namespace {
void ChallengeItemAlpha(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.get()) i->color.a = shown ? 1.0f : ChallengeItemController::kHiddenAlpha;
}
}  // namespace

const std::string& ChallengeItemController::Id() const {
  // A static empty string, so the returned reference stays valid when no challenge is set.
  static const std::string none;
  return challenge ? challenge->id : none;
}

void ChallengeItemController::Show(ChallengePtr shown, const ItemPosition& position,
                                   engine::Ref<ChallengeAchievementDetail> detail) {
  challenge = std::move(shown);
  detailPanel = std::move(detail);
  // A connector shows on each side that has a neighbour: Left shows just the right one, Center
  // both, Alone neither.
  ChallengeItemAlpha(left, position == ItemPosition::Right() || position == ItemPosition::Center());
  ChallengeItemAlpha(right, position == ItemPosition::Left() || position == ItemPosition::Center());
  // Kept as a copy because the challenge object is shared: building its item on another path can
  // change the answer later.
  shownLocked = challenge && challenge->Locked();
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(shownLocked);
  if (engine::GameObject* b = bottom.get()) b->SetActive(challenge && challenge->HasNextChallenge());
  ShowGoals();
}

void ChallengeItemController::ShowGoals() {
  engine::Transform* container = challengeAchievementContainer.get();
  if (!container || !challengeAchievementPrefab || !challenge) return;
  CommonUtils::DestroyChildrenWithComponent<ChallengeAchievementItemController>(container->gameObject());
  int index = 0;
  for (const auto& goal : challenge->ChallengeAchievements()) {
    engine::GameObject* go = engine::Object::Instantiate(challengeAchievementPrefab.get());
    go->name = "TaskItem:" + goal->id;
    go->SetActive(true);
    auto* tile = go->GetComponent<ChallengeAchievementItemController>();
    tile->Show(goal, challenge->id);
    CommonUtils::AttachToParent(go->transform(), container);
    // Counting starts at 1: three goals take indexes 1, 2 and 3, so a child that stays at index 0
    // remains ahead of them.
    go->transform()->SetSiblingIndex(++index);
    tile->OnPlayingChallengeEvent.Add(this,
                                      [this](ChallengeAchievementPtr tapped) { OnGoalTapped(std::move(tapped)); });
  }
}

void ChallengeItemController::OnChallengeItemClickedCallback() {
  // Empty callbacks are skipped, since calling an empty std::function throws.
  for (const auto& callback : OnChallengeItemClickedEvent)
    if (callback) callback();
}

void ChallengeItemController::OnGoalTapped(ChallengeAchievementPtr goal) {
  OnChallengeItemClickedCallback();
  // The panel plays as this copy shows: its path's lock, not the last walked.
  if (ChallengeAchievementDetail* panel = detailPanel.get()) panel->Show(challenge, std::move(goal), shownLocked);
}

}  // namespace game
