/*
 * Builds the task list of the challenge named by challengePath. Each Show loads the challenge,
 * clears the old items and makes one per task, wiring its tap to the detail panel.
 */
#include "progression/challenges/ChallengeTaskList.h"

#include "engine/objects/Instantiate.h"
#include "engine/resources/Resources.h"
#include "progression/achievements/ChallengeAchievementItemController.h"
#include "progression/economy/CommonUtils.h"

namespace game {

void ChallengeTaskList::Show() {
  if (!container || !itemTemplate) return;
  loadedChallenge = engine::Resources::Load<BaseChallenge>(challengePath);
  // Cleared before the load is checked, so a failed load leaves an empty list rather than the
  // previous challenge's tasks.
  CommonUtils::DestroyChildrenWithComponent<ChallengeAchievementItemController>(container->gameObject());
  if (!loadedChallenge) return;
  engine::Ref<ChallengeAchievementDetail> panel = detail;
  ChallengePtr challenge = loadedChallenge;
  for (const auto& task : loadedChallenge->ChallengeAchievements()) {
    engine::GameObject* go = engine::Object::Instantiate(itemTemplate.get());
    go->name = "TaskItem:" + task->id;
    auto* item = go->GetComponent<ChallengeAchievementItemController>();
    item->Show(task, loadedChallenge->id);
    // The challenge is captured by value, so a tap opens the one this item was built from even if
    // loadedChallenge has since changed. The panel is looked up at the tap, as it may be gone by
    // then.
    item->OnPlayingChallengeEvent.Add(this, [panel, challenge](ChallengeAchievementPtr chosen) {
      if (ChallengeAchievementDetail* d = panel.get()) d->Show(challenge, std::move(chosen));
    });
    CommonUtils::AttachToParent(go->transform(), container.get());
  }
}

}  // namespace game
