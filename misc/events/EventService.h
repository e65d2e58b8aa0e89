#pragma once
// Tells which timed events of the current song data are running now. Nothing
// is cached: each lookup reads the data and the game clock afresh, so an event
// starts or ends at the first lookup after its time passes.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "core/play/level/LevelServices.h"
#include "engine/text/DateTime.h"

namespace game {

using EventType = EventDataMaster::EventType;

class EventService : public IEventService {
 public:
  using EventType = EventDataMaster::EventType;
  using EventList = std::vector<std::shared_ptr<EventDataMaster>>;

  EventService() = default;
  // Fills an empty LevelServices::makeEventService with this service, as the
  // game's start-up does; a slot a test filled keeps its double.
  static void Install();

  const EventDataMaster* currentEvent() const override { return currentEvent_.get(); }

  const EventDataMaster* GetActiveEvent(EventType eventType) const override;
  const EventDataMaster* GetActiveEventById(const std::string& eventId) const override;
  // A fresh list in song data order; the caller owns it.
  EventList GetActiveEvents() const;
  std::vector<std::string> GetActiveEventWeekIds() const override;
  // Only a running regular event can be entered; anything else keeps the old one.
  void SelectEvent(const std::string& eventId) override;

  static std::string GetEventScreenType(EventType eventType);
  // A start or end time of the song data; none when the text is not in the
  // event time format.
  static std::optional<engine::DateTime> ReadTime(std::string_view text);
  // Whether the event runs at now. A time that cannot be read keeps the
  // event closed (and is logged), since authored data must not stop a screen.
  static bool IsRunning(const EventDataMaster& event, const engine::DateTime& now);

 private:
  static constexpr std::string_view DATE_FORMAT = "MM/dd/yyyy hh:mm:sstt";

  // Keeps the entered event alive when the song data is replaced under it.
  std::shared_ptr<EventDataMaster> currentEvent_;
};

}  // namespace game
