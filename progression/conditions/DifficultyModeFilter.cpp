/*
 * Matches a play whose recorded difficulty equals the authored one.
 */
#include "progression/conditions/DifficultyModeFilter.h"

#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

bool DifficultyModeFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  // Equality, not a minimum: a hard play does not meet a normal condition. Null and other event
  // kinds fail the cast.
  return played && played->MatchRecord()->Difficulty == difficultMode;
}

std::string DifficultyModeFilter::Description() const {
  return FilterText::Fill("Play in {0} mode", engine::EnumTable<Difficulty>::ToString(difficultMode));
}

}  // namespace game
