/*
 * Matches a play record by its date: the weekday is compared first, then the whole hour against
 * the two limits. Events of other kinds never match.
 */
#include "progression/conditions/PlayAtDayOfWeekFilter.h"

#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

std::shared_ptr<PlayAtDayOfWeekFilter> PlayAtDayOfWeekFilter::Create(engine::DayOfWeek day, float from, float to) {
  auto filter = engine::CreateInstance<PlayAtDayOfWeekFilter>();
  filter->dayOfWeek = day;
  filter->fromHour = from;
  filter->toHour = to;
  return filter;
}

bool PlayAtDayOfWeekFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  if (!played) return false;
  const engine::DateTime& at = played->MatchRecord()->Date;
  if (at.DayOfWeek() != dayOfWeek) return false;
  const auto hour = static_cast<float>(at.Hour());
  // Minutes do not count: with 9 to 17, a play at 17:59 has hour 17 and matches, one at 18:00 does
  // not.
  if (fromHour > hour) return false;
  return toHour >= hour;
}

std::string PlayAtDayOfWeekFilter::Description() const {
  const int day = static_cast<int>(dayOfWeek);
  // A day outside 0 to 6 gives an empty name instead of a read past the table.
  const std::string dayName = day >= 0 && day < 7 ? std::string(engine::Culture::Invariant.dayNames[day]) : "";
  return FilterText::Fill("Playing from {0} to {1} on {2}", FilterText::Number(fromHour), FilterText::Number(toHour),
                          dayName);
}

}  // namespace game
