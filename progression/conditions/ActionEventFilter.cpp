/*
 * Matches a fired action event by comparing its id with the authored one, exactly and
 * case-sensitively.
 */
#include "progression/conditions/ActionEventFilter.h"

#include "progression/conditions/FilterText.h"
#include "progression/economy/ActionAchievementEvent.h"

namespace game {

bool ActionEventFilter::IsMatched(const IAchievementEvent* event) {
  const auto* fired = dynamic_cast<const ActionAchievementEvent*>(event);
  // An event of another kind, or one carrying no action event, does not match.
  return fired && fired->Event() && fired->Event()->eventId == eventId;
}

std::string ActionEventFilter::Description() const { return FilterText::Translate("Hit") + " " + eventId; }

}  // namespace game
