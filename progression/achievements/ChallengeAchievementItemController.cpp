#include "progression/achievements/ChallengeAchievementItemController.h"

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "ui/helpers/UIUtility.h"

namespace game {

void ChallengeAchievementItemController::Show(ChallengeAchievementPtr task, const std::string& challenge) {
  const auto song = LevelController::ins ? LevelController::ins->GetSong(task->SongId()) : nullptr;
  const bool passed = task->HasGotOver(challenge);
  const bool byAds = passed && task->HasGotOverByAds(challenge);
  challengeId = challenge;
  achievement = std::move(task);
  // A task whose song is not in the list shows no picture.
  icon->sprite = song ? song->opCharacterIcon : nullptr;
  icon->color = engine::Color(1, 1, 1, passed ? 1.0f : 0.3f);
  collectedIcon->SetActive(passed && !byAds);
  byPassIcon->SetActive(byAds);
  UIUtility::FitHeightToSprite(icon.get());
  txtTitle->text = achievement->Title();
}

void ChallengeAchievementItemController::OnClick() {
  if (OnPlayingChallengeEvent.Count() > 0) OnPlayingChallengeEvent.Invoke(achievement);
}

}  // namespace game
