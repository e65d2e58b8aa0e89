// The shipped demo song's timed events reach the play through the handler:
// the map's note event items are matched by the tags the event file gives.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/events/EventHandler.h"
#include "core/events/IChartEventTarget.h"
#include "engine/json/Json.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {
using engine::JsonNode;
using engine::OrderedJson;
using Kez::EventHandler;
using Kez::EventType;

// Takes the play's place in the scene and keeps what the handler passes on. The test turns the
// map's note events into items, registers them with the handler, then raises the event file's
// sub-events one at a time, checking after each raise that one new item with the same tag arrived
// here. The order matters: items are appended and this target is provided before the first event
// is raised.
class RecordingChartPlay : public engine::Behaviour, public IChartEventTarget {
 public:
  // Declaring the copy constructor suppresses the implicit default constructor, so it is asked for
  // by name.
  RecordingChartPlay() = default;
  RecordingChartPlay(const RecordingChartPlay&) = default;
  void HandleEvent(NoteEventItem& item) override { handled.push_back(&item); }
  // Addresses only, nothing is owned: an item has to outlive its entry, since the test reads it
  // after HandleEvent has returned.
  std::vector<NoteEventItem*> handled;
};

// An unset or empty RB_ASSETS falls back to "assets", relative to the working directory.
OrderedJson ReadAsset(const std::string& relative) {
  const char* env = std::getenv("RB_ASSETS");
  std::ifstream in(std::string(env && *env ? env : "assets") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  auto doc = engine::Json::ParseOrderedDocument(text.str());
  // A failed parse becomes a discarded value, for which is_object() is false, so the caller's
  // assertion stops the test before any lookup.
  return doc ? std::move(*doc) : OrderedJson(OrderedJson::value_t::discarded);
}

class ShippedChartEventsTest : public engine::EngineTest {};

TEST_F(ShippedChartEventsTest, EveryTimedEventOfTheDemoSongFindsItsItem) {
  const OrderedJson map = ReadAsset("maps/echo-bloom.json");
  const OrderedJson events = ReadAsset("Level/echo-bloom-events.json");
  ASSERT_TRUE(map.is_object());
  ASSERT_TRUE(events.is_object());

  auto* handler = Create("Events")->AddComponent<EventHandler>();
  std::vector<std::shared_ptr<NoteEventItem>> items;
  // The map is const, so operator[] inserts nothing and both keys must exist.
  for (const auto& j : map["dataEventHandler"]["listNoteEvents"]) {
    auto item = std::make_shared<NoteEventItem>();
    item->name = j.value("name", "");
    item->eventType = static_cast<EventType>(j.value("eventType", 4));
    item->noteID = j.value("noteID", 0);
    item->noteTag = j.value("noteTag", "");
    item->mustHitSection = j.value("mustHitSection", false);
    item->triggerType = static_cast<NoteTriggerType>(j.value("triggerType", 0));
    item->delayTime = j.value("delayTime", 0.0f);
    items.push_back(item);
  }
  ASSERT_FALSE(items.empty());
  handler->AppendNoteEventListener(items);

  auto* play = Create("Play")->AddComponent<RecordingChartPlay>();
  engine::Dependencies::OfScene().Provide<IChartEventTarget>(play);

  // Each sub-event as the data event handler raises it: id -1, tag name-v1-v2, player side.
  std::vector<NoteTriggerType> kinds;
  for (const auto& entry : events["song"]["events"]) {
    // An entry is a pair of time in milliseconds and a list of sub-events, each holding three
    // strings; a time of 1500 is raised as 1.5 seconds.
    for (const auto& sub : entry[1]) {
      const std::string tag =
          sub[0].get<std::string>() + "-" + sub[1].get<std::string>() + "-" + sub[2].get<std::string>();
      const JsonNode data(OrderedJson{
          {"note_id", -1}, {"note_tag", tag}, {"mustHitSection", true}, {"startTime", entry[0].get<double>() / 1000}});
      const size_t before = play->handled.size();
      EXPECT_TRUE(handler->HandleEvent(nullptr, EventType::DATA_MUSIC_TRIGGER, data)) << tag;
      // Exactly one more: no delivery and a double delivery both fail, and back() is not reached
      // on an empty list.
      ASSERT_EQ(play->handled.size(), before + 1) << tag;
      EXPECT_EQ(play->handled.back()->noteTag, tag);
      kinds.push_back(play->handled.back()->triggerType);
    }
  }
  const auto has = [&](NoteTriggerType k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
  EXPECT_TRUE(has(NoteTriggerType::Add_Camera_Zoom));
  EXPECT_TRUE(has(NoteTriggerType::Set_Cam_Zoom));
  EXPECT_TRUE(has(NoteTriggerType::Screen_Shake));
  // Focus changes carry no effect kind of their own: the item's scene callbacks do it.
  EXPECT_TRUE(has(NoteTriggerType::None));
}

}  // namespace
}  // namespace game
