/*
 * Finds the running events by walking the current level's song data and testing each entry against
 * the game clock. The lookups by type, by id and for the whole list share that walk and differ in
 * their filter and in whether they stop at the first hit. When entries overlap, the earlier one in
 * the song data wins. With the event system off, no level or no song data, the lookups come back
 * empty or null.
 */
#include "misc/events/EventService.h"

#include <string>

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/text/Culture.h"

namespace game {
using namespace engine;

namespace {

// The pointer leads into the level's own song data, so it is used within one walk and not stored.
const EventService::EventList* Masters() {
  LevelController* level = LevelController::ins;
  if (!level || !level->songData) return nullptr;
  return &level->songData->eventDataMasters;
}

// Walks the running events in list order until visit answers true; the clock is
// read once, and not at all while the event system is off.
template <class Match, class Visit>
void ForEachRunning(Match match, Visit visit) {
  if (GameConfig::EVENT_SYSTEM_ENABLE == 0) return;
  const EventService::EventList* masters = Masters();
  if (!masters) return;
  // One reading serves the whole walk, so two events that meet at the same second are judged at
  // the same instant.
  const DateTime now = GameClock::GetNow();
  for (const auto& event : *masters) {
    if (!event || !match(*event)) continue;
    if (!EventService::IsRunning(*event, now)) continue;
    if (visit(event)) return;
  }
}

// Returns a shared owner rather than a bare pointer, which lets SelectEvent keep the event.
std::shared_ptr<EventDataMaster> FindById(const std::string& eventId) {
  std::shared_ptr<EventDataMaster> found;
  ForEachRunning([&](const EventDataMaster& e) { return e.eventId == eventId; },
                 [&](const std::shared_ptr<EventDataMaster>& e) {
                   found = e;
                   return true;
                 });
  return found;
}

}  // namespace

std::optional<DateTime> EventService::ReadTime(std::string_view text) {
  return DateTime::TryParseExact(text, DATE_FORMAT, Culture::Invariant);
}

// The start is inclusive and the end exclusive: an event from 10:00:00 to 11:00:00 runs at
// 10:00:00 but no longer at 11:00:00. An empty text leaves that side open.
bool EventService::IsRunning(const EventDataMaster& event, const DateTime& now) {
  if (!event.startTime.empty()) {
    const auto start = ReadTime(event.startTime);
    if (!start) {
      Debug::LogWarning("Event " + event.eventId + " has an unreadable start time: " + event.startTime);
      return false;
    }
    if (*start > now) return false;
  }
  if (event.endTime.empty()) return true;
  const auto end = ReadTime(event.endTime);
  if (!end) {
    Debug::LogWarning("Event " + event.eventId + " has an unreadable end time: " + event.endTime);
    return false;
  }
  return *end > now;
}

const EventDataMaster* EventService::GetActiveEvent(EventType eventType) const {
  const EventDataMaster* found = nullptr;
  ForEachRunning([&](const EventDataMaster& e) { return e.eventType == eventType; },
                 [&](const std::shared_ptr<EventDataMaster>& e) {
                   found = e.get();
                   return true;
                 });
  return found;
}

// The result does not own the event, which lives on through the song data's list.
const EventDataMaster* EventService::GetActiveEventById(const std::string& eventId) const {
  return FindById(eventId).get();
}

EventService::EventList EventService::GetActiveEvents() const {
  EventList running;
  ForEachRunning([](const EventDataMaster&) { return true; },
                 [&](const std::shared_ptr<EventDataMaster>& e) {
                   running.push_back(e);
                   return false;
                 });
  return running;
}

std::vector<std::string> EventService::GetActiveEventWeekIds() const {
  std::vector<std::string> weekIds;
  // Weeks come out in event order, and an id found in two events is listed twice.
  for (const auto& event : GetActiveEvents())
    for (const EventWeekData& week : event->eventWeeksData) weekIds.push_back(week.weekId);
  return weekIds;
}

void EventService::SelectEvent(const std::string& eventId) {
  std::shared_ptr<EventDataMaster> event = FindById(eventId);
  if (event && event->eventType == EventType::REGULAR) currentEvent_ = std::move(event);
}

// Other types are named by their number, so a type with value 2 gives event_2.
std::string EventService::GetEventScreenType(EventType eventType) {
  if (eventType == EventType::REGULAR) return "event_REGULAR";
  return "event_" + std::to_string(static_cast<int>(eventType));
}

void EventService::Install() {
  if (!LevelServices::makeEventService)
    LevelServices::makeEventService = [] { return std::make_shared<EventService>(); };
}

}  // namespace game
