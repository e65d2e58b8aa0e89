/*
 * Fills one task row from the stored result for a given challenge and passes taps on to whoever
 * listens.
 */
#include "progression/achievements/ChallengeAchievementItemController.h"

#include "ui/helpers/UIUtility.h"

namespace game {

void ChallengeAchievementItemController::Show(ChallengeAchievementPtr task, const std::string& challenge) {
  // Both flags are read before the task is moved into the member. A pass by advertisement shows
  // only byPassIcon, a played one only collectedIcon, and an unpassed task neither, with its
  // picture at 0.3 opacity.
  const bool passed = task->HasGotOver(challenge);
  const bool byAds = passed && task->HasGotOverByAds(challenge);
  challengeId = challenge;
  achievement = std::move(task);
  icon->sprite = achievement->SongIcon();
  icon->color = engine::Color(1, 1, 1, passed ? 1.0f : 0.3f);
  collectedIcon->SetActive(passed && !byAds);
  byPassIcon->SetActive(byAds);
  UIUtility::FitHeightToSprite(icon.get());
  txtTitle->text = achievement->ShownTitle();
}

void ChallengeAchievementItemController::OnClick() {
  if (OnPlayingChallengeEvent.Count() > 0) OnPlayingChallengeEvent.Invoke(achievement);
}

}  // namespace game
