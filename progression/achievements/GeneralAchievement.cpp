/*
 * Decides which activities may earn a plain achievement and builds the mode-unlock records. The
 * matching looks only at the kind of activity and the tutorial exclusion, then hands over to the
 * base class to weigh the filters and collect. The five factories differ only in id, texts and
 * filter, and share one helper for the rest.
 */
#include "progression/achievements/GeneralAchievement.h"

#include "engine/resources/Resources.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "progression/economy/ActionEventActivity.h"

namespace game {

namespace {

// Each call builds a separate record, so changing one does not touch another made earlier. The id
// doubles as the asset name. The record is marked as not shown and takes the common unlock picture
// instead of a song or week sprite. Its filter list holds exactly the one filter passed in, so
// that filter alone decides the match.
std::shared_ptr<GeneralAchievement> ModeAchievement(const std::string& id, const std::string& title,
                                                    const std::string& content,
                                                    std::shared_ptr<StoryModeWeekFilter> filter) {
  auto a = std::make_shared<GeneralAchievement>();
  a->name = id;
  a->id = id;
  a->title = title;
  a->content = content;
  a->show = false;
  a->usedSongOrWeekSprite = false;
  a->icon = engine::Resources::Load<engine::Sprite>(GeneralAchievement::kUnlockModeIcon);
  a->filters = {std::move(filter)};
  return a;
}

}  // namespace

// The null check comes first because the later steps dereference the activity. A lost play carries
// a match record just as a finished one does, but it fails both casts and is turned away before
// any filter is asked. The tutorial test covers both accepted kinds.
bool GeneralAchievement::IsMatched(const IGameActivity* activity) {
  if (!activity) return false;
  const bool finished = dynamic_cast<const FinishedSongActivity*>(activity) != nullptr;
  if (!finished && !dynamic_cast<const ActionEventActivity*>(activity)) return false;
  if (IsTutorialPlay(*activity)) return false;
  return CollectWhenAllMatch(*activity);
}

std::shared_ptr<GeneralAchievement> GeneralAchievement::ChallengeModeAchievement() {
  return ModeAchievement("ChallengeAchievement", "Challenge mode is unlocked",
                         "You unlock Challenge mode! Let's enjoy!", StoryModeWeekFilter::UnlockChallengeModeFilter());
}

std::shared_ptr<GeneralAchievement> GeneralAchievement::ShottingModeAchievement() {
  return ModeAchievement("ShottingModeAchievement", "Shooting mode is unlocked",
                         "You unlock Shooting mode! Let's enjoy!", StoryModeWeekFilter::UnlockShottingModeFilter());
}

std::shared_ptr<GeneralAchievement> GeneralAchievement::TwoDrummelModeAchievement() {
  return ModeAchievement("TwoDrummelModeAchievement", "Two Drummel mode is unlocked",
                         "You unlock Two Drummel mode! Let's enjoy!", StoryModeWeekFilter::UnlockTwoDrummelFilter());
}

std::shared_ptr<GeneralAchievement> GeneralAchievement::NodeUpModeAchievement() {
  return ModeAchievement("NodeUpModeAchievement", "Note Up mode is unlocked", "You unlock Note Up mode! Let's enjoy!",
                         StoryModeWeekFilter::UnlockNoteUpModeFilter());
}

std::shared_ptr<GeneralAchievement> GeneralAchievement::BouncewayModeAchievement() {
  return ModeAchievement("BouncewayModeAchievement", "Bounceway mode is unlocked",
                         "You unlock Bounceway mode! Let's enjoy!", StoryModeWeekFilter::UnlockBouncewayModeFilter());
}

}  // namespace game
