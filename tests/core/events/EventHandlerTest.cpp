/*
 * Drives the event handler with a list of items and checks which one a raised event picks, what
 * fires and what the raiser is told. An item is looked up by type, note id, tag and side, the
 * first match in list order winning. Note events fire the item's onTrigger callbacks, at once or
 * after delayTime, while DATA_MUSIC_TRIGGER events go to the IChartEventTarget registered for the
 * scene. The return value is given at once, whatever the delay.
 */
#include "core/events/EventHandler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/events/IChartEventTarget.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {
using engine::Behaviour;
using engine::JsonNode;
using engine::OrderedJson;
using Kez::EventHandler;
using Kez::EventType;

// Stands in for the play and notes the names of the events it is handed, in order.
class RecordingPlay : public Behaviour, public IChartEventTarget {
 public:
  // Declaring the copy constructor takes away the implicit default one, so both are spelled out.
  RecordingPlay() = default;
  RecordingPlay(const RecordingPlay&) = default;
  void HandleEvent(NoteEventItem& item) override { handled.push_back(item.eventName); }
  std::vector<std::string> handled;
};

// side is the mustHitSection value the event has to carry. ignoreGenerate decides what the raiser
// of a GENERATE_NOTE event is told, and delay is in seconds of game time.
std::shared_ptr<NoteEventItem> Item(const std::string& name, EventType type, int id, const std::string& tag, bool side,
                                    bool ignoreGenerate = false, float delay = 0) {
  auto item = std::make_shared<NoteEventItem>();
  item->eventName = name;
  item->eventType = type;
  item->noteID = id;
  item->noteTag = tag;
  item->mustHitSection = side;
  item->ignoreGenerateNote = ignoreGenerate;
  item->delayTime = delay;
  return item;
}

// The id is a double so that a test can pass a fraction such as 3.9. The keys are the ones the
// handler reads from the chart data.
JsonNode Data(double id, const std::string& tag, bool side) {
  return JsonNode(OrderedJson{{"note_id", id}, {"note_tag", tag}, {"mustHitSection", side}});
}

class EventHandlerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    handler = Create("Events")->AddComponent<EventHandler>();
  }
  void TearDown() override {
    // ins is static and outlives the scene's objects, so it is cleared to keep a later test from
    // seeing a handler that is gone.
    EventHandler::ins = nullptr;
    EngineTest::TearDown();
  }
  // Counts the firings of an item's scene callbacks.
  void Count(const std::shared_ptr<NoteEventItem>& item) {
    // The name is copied into the callback, so a firing is recorded under the name the item had
    // when Count was called. Call Count before raising the event.
    item->onTrigger.AddListener([this, name = item->eventName] { fired.push_back(name); });
  }
  EventHandler* handler = nullptr;
  std::vector<std::string> fired;
};

TEST_F(EventHandlerTest, CreationSetsTheInstanceLastOneWins) {
  EXPECT_EQ(EventHandler::ins, handler);
  auto* second = Create("Events2")->AddComponent<EventHandler>();
  EXPECT_EQ(EventHandler::ins, second);
}

TEST_F(EventHandlerTest, LookupTakesTheFirstItemMatchingTypeIdTagAndSide) {
  // The order matters: the item for any id stands before touch-2 and hides it for id 2 with an
  // empty tag on the same side.
  handler->AppendNoteEventListener({
      Item("none-type", EventType::NONE, -2, "", true),
      Item("touch-any-id", EventType::TOUCHED_NOTE, EventHandler::ID_FOR_ALL_NOTE, "", true),
      Item("touch-2", EventType::TOUCHED_NOTE, 2, "", true),
      Item("touch-2-bomb-opp", EventType::TOUCHED_NOTE, 2, "Bomb", false),
      Item("miss-3-bomb", EventType::MISS_NOTE, 3, "Bomb", true),
  });
  struct Case {
    EventType type;
    JsonNode data;
    const char* expected;  // nullptr: none
  };
  // The any-id item frees the id alone; tag and side must still match. 3.9 is cut to 3 and finds
  // the miss item, and an event of type NONE finds nothing although a NONE item is listed.
  const std::vector<Case> cases = {
      {EventType::TOUCHED_NOTE, Data(2, "", true), "touch-any-id"},  // first in list order
      {EventType::TOUCHED_NOTE, Data(7, "", true), "touch-any-id"},
      {EventType::TOUCHED_NOTE, Data(7, "x", true), nullptr},  // -2 still checks the tag
      {EventType::TOUCHED_NOTE, Data(2, "Bomb", false), "touch-2-bomb-opp"},
      {EventType::TOUCHED_NOTE, Data(2, "bomb", false), nullptr},      // case counts
      {EventType::MISS_NOTE, Data(3.9, "Bomb", true), "miss-3-bomb"},  // id read as an integer
      {EventType::MISS_NOTE, Data(3, "Bomb", false), nullptr},
      {EventType::GENERATE_NOTE, Data(2, "", true), nullptr},
      {EventType::NONE, Data(2, "", true), nullptr},
  };
  for (const auto& c : cases) {
    NoteEventItem* found = handler->GetEvent(c.type, c.data);
    // The pointer difference is the index of the case, shown when a check fails.
    EXPECT_EQ(found ? found->eventName : "none", c.expected ? c.expected : "none") << (&c - &cases[0]);
  }
}

// A GENERATE_NOTE event answers with the item's ignoreGenerateNote flag, so true tells the raiser
// not to make the note. Touch and miss events answer true once an item is found, and false without
// one.
TEST_F(EventHandlerTest, RaiseFiresTheItemAndTellsTheRaiserWhatToSkip) {
  auto keepNote = Item("keep", EventType::GENERATE_NOTE, 1, "", true, false);
  auto dropNote = Item("drop", EventType::GENERATE_NOTE, 2, "", true, true);
  auto touch = Item("touch", EventType::TOUCHED_NOTE, 1, "", true);
  auto miss = Item("miss", EventType::MISS_NOTE, 1, "", true);
  for (auto& i : {keepNote, dropNote, touch, miss}) Count(i);
  handler->AppendNoteEventListener({keepNote, dropNote, touch, miss});

  // False here does not mean that nothing matched: "keep" still fires, as the list at the end
  // shows.
  EXPECT_FALSE(handler->HandleEvent(nullptr, EventType::GENERATE_NOTE, Data(1, "", true)));
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::GENERATE_NOTE, Data(2, "", true)));
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::TOUCHED_NOTE, Data(1, "", true)));
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::MISS_NOTE, Data(1, "", true)));
  EXPECT_FALSE(handler->HandleEvent(nullptr, EventType::MISS_NOTE, Data(9, "", true)));
  EXPECT_EQ(fired, (std::vector<std::string>{"keep", "drop", "touch", "miss"}));
}

TEST_F(EventHandlerTest, ItemsAreSharedSoLaterChangesAreSeen) {
  auto touch = Item("touch", EventType::TOUCHED_NOTE, 1, "", true);
  handler->AppendNoteEventListener({touch});
  // The handler holds the same object, not a copy, so the new type takes the item out of later
  // lookups.
  touch->eventType = EventType::NONE;  // as the versus mode does to scene items
  EXPECT_FALSE(handler->HandleEvent(nullptr, EventType::TOUCHED_NOTE, Data(1, "", true)));
}

TEST_F(EventHandlerTest, DelayedFiringRunsInGameTimeWhileTheResultIsImmediate) {
  SetFrameStep(0.1);
  auto now = Item("now", EventType::TOUCHED_NOTE, 1, "", true, false, 0);
  // A negative delay is treated like none and fires within the call.
  auto negative = Item("negative", EventType::TOUCHED_NOTE, 2, "", true, false, -1);
  auto later = Item("later", EventType::TOUCHED_NOTE, 3, "", true, false, 0.5f);
  for (auto& i : {now, negative, later}) Count(i);
  handler->AppendNoteEventListener({now, negative, later});
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::TOUCHED_NOTE, Data(1, "", true)));
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::TOUCHED_NOTE, Data(2, "", true)));
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::TOUCHED_NOTE, Data(3, "", true)));
  EXPECT_EQ(fired, (std::vector<std::string>{"now", "negative"}));
  // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay; two more make 0.6 s and pass it.
  RunFrames(4);
  EXPECT_EQ(fired.size(), 2u);
  RunFrames(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"now", "negative", "later"}));
}

TEST_F(EventHandlerTest, PendingFiringDiesWithTheHandlersObject) {
  auto later = Item("later", EventType::MISS_NOTE, 1, "", true, false, 0.2f);
  Count(later);
  handler->AppendNoteEventListener({later});
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::MISS_NOTE, Data(1, "", true)));
  // The event has already answered true, but switching the object off drops the waiting call,
  // which does not fire in the second that follows.
  handler->gameObject()->SetActive(false);
  RunSeconds(1);
  EXPECT_TRUE(fired.empty());
}

TEST_F(EventHandlerTest, TimedEventsGoToThePlayNotToTheCallbacks) {
  SetFrameStep(0.1);
  // Both items carry -2, the id that matches any note, so the side alone picks between zoom and
  // shake.
  auto zoom = Item("Add Camera Zoom", EventType::DATA_MUSIC_TRIGGER, -2, "", true);
  auto shake = Item("Screen Shake", EventType::DATA_MUSIC_TRIGGER, -2, "", false, false, 0.3f);
  Count(zoom);
  handler->AppendNoteEventListener({zoom, shake});

  // No play yet: still true, nothing happens.
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::DATA_MUSIC_TRIGGER, Data(0, "", true)));

  auto* play = Create("Play")->AddComponent<RecordingPlay>();
  // The target is looked up when the event is raised, so a play provided after the handler was set
  // up is still found.
  engine::Dependencies::OfScene().Provide<IChartEventTarget>(play);
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::DATA_MUSIC_TRIGGER, Data(0, "", true)));
  EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::DATA_MUSIC_TRIGGER, Data(0, "", false)));
  EXPECT_EQ(play->handled, (std::vector<std::string>{"Add Camera Zoom"}));
  // Enough game time for the 0.3 s delay, which holds for timed events too.
  RunSeconds(0.45);
  EXPECT_EQ(play->handled, (std::vector<std::string>{"Add Camera Zoom", "Screen Shake"}));
  // zoom has a counting callback, yet it was not called: timed events bypass onTrigger.
  EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace game
