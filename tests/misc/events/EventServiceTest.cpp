/*
 * Checks which events count as running at a given moment and what the service hands out about
 * them. The service under test reads its events from the level controller's song data, so the
 * tests fill that list through Add and then query. Time comes from a fake clock, or from the debug
 * clock once debug mode is on, and the window strings are compared with it on every query.
 * Entering an event keeps it as the current one, even after its window closes or the song data is
 * replaced.
 */
#include "misc/events/EventService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/text/Culture.h"

namespace game {
using namespace engine;
namespace {

// The level controller's song data at a frozen local time of 03/01/2026 12:00:00PM.
class EventServiceTest : public EngineTest {
 protected:
  // The factory slot is global and tests overwrite it, so the value found here is put back when
  // the fixture goes.
  engine::SlotRestore keep{LevelServices::makeEventService};
  void SetUp() override {
    EngineTest::SetUp();
    // Install leaves a filled slot alone, so the slot is emptied first to make sure the game's own
    // service goes in.
    LevelServices::makeEventService = nullptr;
    EventService::Install();  // as the game's start-up does
    // With a zero offset the local time equals the UTC time set on the next line, so the results
    // do not depend on the machine's time zone.
    Clock::SetLocalOffset(TimeSpan(0, 0, 0));
    Clock::SetFakeUtcNow(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    // The controller is created after Install because it takes its own event service from the
    // slot.
    level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->songData = std::make_shared<SongData>();
  }
  void TearDown() override {
    // The debug flag belongs to the run and not to the fixture, so it is cleared here for the next
    // test.
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }

  // Times are passed as raw text and may be malformed on purpose. The event is shared with the
  // song data, so a test can still change the returned one after adding it.
  std::shared_ptr<EventDataMaster> Add(const std::string& id, const std::string& start, const std::string& end,
                                       std::vector<std::string> weeks = {}) {
    auto e = std::make_shared<EventDataMaster>();
    e->eventId = id;
    e->eventName = "Name " + id;
    e->startTime = start;
    e->endTime = end;
    for (auto& w : weeks) {
      EventWeekData week;
      week.weekId = w;
      e->eventWeeksData.push_back(week);
    }
    level->songData->eventDataMasters.push_back(e);
    return e;
  }
  std::vector<std::string> ActiveIds() const {
    std::vector<std::string> ids;
    for (const auto& e : service.GetActiveEvents()) ids.push_back(e->eventId);
    return ids;
  }

  LevelController* level = nullptr;
  EventService service;
};

TEST_F(EventServiceTest, TheWindowOpensAtItsStartAndClosesAtItsEnd) {
  // The clock stands at noon, so a window is running when start <= 12:00:00PM < end. An empty text
  // leaves that side open, and a text that does not read closes the event.
  struct Case {
    const char* start;
    const char* end;
    bool running;
    const char* why;
  };
  const Case cases[] = {
      {"", "", true, "open at both ends"},
      {"03/01/2026 12:00:00PM", "", true, "the start instant counts"},
      {"", "03/01/2026 12:00:00PM", false, "the end instant does not"},
      {"03/01/2026 11:59:59AM", "03/01/2026 12:00:01PM", true, "one second either side"},
      {"03/01/2026 12:00:00AM", "03/02/2026 12:00:00AM", true, "12 AM is midnight"},
      {"03/01/2026 12:00:01PM", "", false, "starts a second later"},
      {"02/28/2026 01:00:00PM", "03/01/2026 01:00:00AM", false, "ended this morning"},
      {"03/02/2026 09:00:00AM", "garbage", false, "a future start leaves the end unread"},
      {"03/01/2026 12:00:00 PM", "", false, "a blank before the designator is not the format"},
      {"3/1/2026 09:00:00AM", "", false, "one-digit month and day"},
      {"03/01/2026 13:00:00PM", "", false, "no 24-hour clock"},
      {"", "13/45/2026 10:00:00AM", false, "no such date"},
      {"02/30/2026 10:00:00AM", "", false, "no such day"},
  };
  for (const Case& c : cases) {
    // Each case reuses the id e, so the previous event has to go or the lookup could find that
    // one.
    level->songData->eventDataMasters.clear();
    Add("e", c.start, c.end);
    EXPECT_EQ(service.GetActiveEventById("e") != nullptr, c.running) << c.why;
  }
}

// Twelve is the special hour: 12:05:09AM is 00:05:09 and 12:05:09PM stays 12:05:09, while 09:30PM
// becomes 21:30.
TEST_F(EventServiceTest, TimesReadAsTwelveHourLocalWallClock) {
  EXPECT_EQ(EventService::ReadTime("07/04/2024 09:30:00PM"), DateTime(2024, 7, 4, 21, 30, 0));
  EXPECT_EQ(EventService::ReadTime("07/04/2024 12:05:09AM"), DateTime(2024, 7, 4, 0, 5, 9));
  EXPECT_EQ(EventService::ReadTime("07/04/2024 12:05:09PM"), DateTime(2024, 7, 4, 12, 5, 9));
  const DateTime evening(2024, 7, 4, 21, 30, 0);
  EXPECT_EQ(evening.ToString("MM/dd/yyyy hh:mm:sstt", Culture::Invariant), "07/04/2024 09:30:00PM");
  // The whole text must match: a missing time, a missing designator, a trailing letter and bytes
  // that are not valid UTF-8 are each refused without a value.
  for (const char* bad : {"", "07/04/2024", "07/04/2024 09:30:00", "07/04/2024 09:30:00PMX", "\xff\xfe"})
    EXPECT_FALSE(EventService::ReadTime(bad).has_value()) << bad;
}

TEST_F(EventServiceTest, LookupsFollowTheSongDataOrderAndSkipWhatDoesNotRun) {
  // The null entry comes first so that every lookup below has to step over it.
  level->songData->eventDataMasters.push_back(nullptr);  // a missing asset
  Add("ended", "", "02/01/2026 10:00:00AM", {"w-ended"});
  auto first = Add("first", "01/01/2026 10:00:00AM", "", {"w1", "shared"});
  Add("second", "", "04/01/2026 10:00:00AM", {"shared"});
  Add("empty", "", "");
  // A window that does not read keeps its event closed, and says why.
  Add("lost", "next spring", "", {"w-lost"});
  {
    LogCapture log;
    EXPECT_EQ(service.GetActiveEventById("lost"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Event lost has an unreadable start time: next spring"));
  }

  // Several regular events are running, and the first in song data order is returned. The ended
  // one stands before it in the list and is passed over.
  EXPECT_EQ(service.GetActiveEvent(EventType::REGULAR), first.get());
  EXPECT_EQ(service.GetActiveEvent(static_cast<EventType>(5)), nullptr);
  EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"first", "second", "empty"}));
  // Week ids are joined event by event without removing duplicates, so shared appears once for
  // first and once for second.
  EXPECT_EQ(service.GetActiveEventWeekIds(), (std::vector<std::string>{"w1", "shared", "shared"}));
  ASSERT_NE(service.GetActiveEventById("second"), nullptr);
  EXPECT_EQ(service.GetActiveEventById("second")->eventId, "second");
  EXPECT_EQ(service.GetActiveEventById("Second"), nullptr) << "ids compare exactly";
  EXPECT_EQ(service.GetActiveEventById("ended"), nullptr);

  // The returned list is the caller's own.
  auto list = service.GetActiveEvents();
  list.clear();
  EXPECT_EQ(ActiveIds().size(), 3u);
}

TEST_F(EventServiceTest, OnlyARunningRegularEventIsEnteredAndItOutlivesTheSongData) {
  Add("spring", "", "", {"w1"});
  Add("ended", "", "01/01/2026 10:00:00AM");
  auto other = Add("other", "", "");
  // This event runs but is of another kind, which makes its type the sole reason for SelectEvent
  // to refuse it.
  other->eventType = static_cast<EventType>(1);

  service.SelectEvent("spring");
  ASSERT_NE(service.currentEvent(), nullptr);
  EXPECT_EQ(service.currentEvent()->eventId, "spring");
  // A refused selection leaves the earlier one in place instead of clearing it.
  for (const char* id : {"ended", "other", "nobody"}) {
    service.SelectEvent(id);
    EXPECT_EQ(service.currentEvent()->eventId, "spring") << id;
  }
  // Replacing the song data drops its hold on the events, so the service must keep the entered one
  // alive by itself.
  level->songData = std::make_shared<SongData>();  // a fresh download replaces the data
  EXPECT_EQ(service.currentEvent()->eventName, "Name spring");
  EXPECT_TRUE(service.GetActiveEvents().empty());
}

TEST_F(EventServiceTest, TheEventSwitchAndTheDebugClockDecideEveryAnswer) {
  Add("summer", "06/01/2026 09:00:00AM", "07/01/2026 09:00:00AM", {"w-summer"});
  EXPECT_TRUE(service.GetActiveEvents().empty());

  PlayerDataStore::ThisRun().debugMode = true;
  // The fake clock still says March. Only in debug mode does the service use this June time, which
  // falls inside the summer window.
  GameClock::SetDebugTime(DateTime(2026, 6, 15, 8, 0, 0));
  EXPECT_EQ(ActiveIds(), std::vector<std::string>{"summer"});

  GameConfig::EVENT_SYSTEM_ENABLE = 0;
  EXPECT_TRUE(service.GetActiveEvents().empty());
  EXPECT_TRUE(service.GetActiveEventWeekIds().empty());
  EXPECT_EQ(service.GetActiveEvent(EventType::REGULAR), nullptr);
  // With the system switched off, even a running event cannot be entered, so nothing is current
  // yet.
  service.SelectEvent("summer");
  EXPECT_EQ(service.currentEvent(), nullptr);

  GameConfig::EVENT_SYSTEM_ENABLE = 2;  // anything but 0 is on
  service.SelectEvent("summer");
  ASSERT_NE(service.currentEvent(), nullptr);
  // Leaving debug mode brings back the March time and closes the window, but the current event is
  // not checked again.
  PlayerDataStore::ThisRun().debugMode = false;
  EXPECT_TRUE(service.GetActiveEvents().empty());
  EXPECT_EQ(service.currentEvent()->eventId, "summer") << "the entered event stays";
}

TEST_F(EventServiceTest, TheScreenTypeNamesTheEventKind) {
  EXPECT_EQ(EventService::GetEventScreenType(EventType::REGULAR), "event_REGULAR");
  // A type without a name falls back to its number, so 7 gives event_7.
  EXPECT_EQ(EventService::GetEventScreenType(static_cast<EventType>(7)), "event_7");
}

// The controller from SetUp already holds a service made by the installed factory, and that one
// sees the same song data as the fixture's own.
TEST_F(EventServiceTest, TheInstalledLevelControllerOwnsTheGamesOwnServiceAndADoubleStays) {
  EXPECT_NE(dynamic_cast<EventService*>(level->eventService.get()), nullptr);
  Add("spring", "", "");
  EXPECT_NE(level->eventService->GetActiveEventById("spring"), nullptr);

  auto fake = std::make_shared<EventService>();
  // The factory returns the same fake each time, so comparing pointers shows whether Install
  // replaced it.
  LevelServices::makeEventService = [fake] { return fake; };
  EventService::Install();
  EXPECT_EQ(LevelServices::makeEventService(), fake) << "a slot already filled keeps its double";
}

}  // namespace
}  // namespace game
