/*
 * Checks how a chart event is expanded into concrete events by templates. A template's three
 * mapping values may hold placeholders such as $1, which take the source event's values; the
 * collection then gathers the results of every auto event whose name equals the source's. The
 * tests compare the finished values, the tag built from them and the errors logged on the way.
 */
#include "progression/events/AutoEvent.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/log/Debug.h"

namespace game {
namespace {
using engine::LogCapture;
using engine::LogLevel;

NoteEventItem AutoEventItem(const std::string& event, const std::string& a, const std::string& b,
                            const std::string& c) {
  NoteEventItem item;
  item.eventName = event;
  item.mappingEventData1 = a;
  item.mappingEventData2 = b;
  item.mappingEventData3 = c;
  return item;
}

TEST(AutoEventTest, PlaceholdersTakeTheSourcesValuesAndBadOnesKeepThem) {
  const NoteEventItem source = AutoEventItem("Zoomer", "left", "0.5", "");
  struct Case {
    std::array<std::string, 3> pattern, result;
    int errors;
  };
  // The source is left, 0.5 and an empty third value. An empty pattern takes the source's value of
  // the same position, and so does one with an unusable placeholder. Just the first placeholder is
  // replaced, wherever it recurs: $1-$1 gives left-left, but $1+$2 gives left+$2. Of $9 and $q,
  // only $q is logged as an error.
  const Case cases[] = {
      {{"$2", "zoom", ""}, {"0.5", "zoom", ""}, 0},          {{"cam_$1", "", "$3"}, {"cam_left", "0.5", ""}, 0},
      {{"$1+$2", "$9", "$q"}, {"left+$2", "0.5", ""}, 1},    {{"$1-$1", "$0", "end$"}, {"left-left", "0.5", ""}, 1},
      {{"$ ", "$-1", "plain"}, {"left", "0.5", "plain"}, 2},
  };
  for (const Case& c : cases) {
    AutoEvent auto_;
    auto_.eventName = "Zoomer";
    NoteEventItem t = AutoEventItem("Zoom", c.pattern[0], c.pattern[1], c.pattern[2]);
    t.noteID = 7;
    t.name = "template";
    t.noteTag = "ignored";
    t.eventData1 = "ignored";
    t.mustHitSection = true;
    t.startTimes = {1.5f};
    auto_.mappingEventItems.push_back(t);
    LogCapture log;
    const auto out = auto_.MapEvent(source);
    ASSERT_EQ(out.size(), 1u);
    const NoteEventItem& r = *out[0];
    EXPECT_EQ((std::array<std::string, 3>{r.mappingEventData1, r.mappingEventData2, r.mappingEventData3}), c.result)
        << c.pattern[0] << " " << c.pattern[1] << " " << c.pattern[2];
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<size_t>(c.errors)) << c.pattern[0];
    // The tag is built from the finished values, so the template's own tag is dropped. Note id and
    // name carry over, while the fields checked last start out blank.
    EXPECT_EQ(r.noteTag, "Zoom_" + c.result[0] + "_" + c.result[1] + "_" + c.result[2]);
    EXPECT_EQ(r.noteID, 7);
    EXPECT_EQ(r.name, "template");
    EXPECT_EQ(r.eventData1, "");
    EXPECT_FALSE(r.mustHitSection);
    EXPECT_TRUE(r.startTimes.empty());
  }
  LogCapture log;
  AutoEvent one;
  one.mappingEventItems.push_back(AutoEventItem("Zoom", "$q", "", ""));
  one.MapEvent(source);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid index: q"));
  EXPECT_EQ(source.mappingEventData1, "left") << "the source is left alone";
}

TEST(AutoEventTest, TheCollectionMapsByEveryAutoEventOfTheSourcesName) {
  AutoEventMapping mapping;
  AutoEvent a;
  a.eventName = "Burst";
  a.mappingEventItems = {AutoEventItem("One", "$1", "", ""), AutoEventItem("Two", "", "", ""),
                         AutoEventItem("Two", "", "", "")};
  AutoEvent none;
  none.eventName = "Burst";
  AutoEvent b;
  b.eventName = "Burst";
  b.mappingEventItems = {AutoEventItem("Three", "", "", "")};
  AutoEvent other;
  // Names are compared with case, so this one adds nothing.
  other.eventName = "burst";
  other.mappingEventItems = {AutoEventItem("Never", "", "", "")};
  mapping.autoEvents = {a, none, other, b};

  const NoteEventItem source = AutoEventItem("Burst", "x", "y", "z");
  const auto first = mapping.GetMappingNotes(&source);
  std::vector<std::string> names;
  for (const auto& item : first) names.push_back(item->eventName);
  // Order follows the auto events, then their templates; the two equal templates are both kept.
  EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Two", "Three"}));
  EXPECT_EQ(first[0]->noteTag, "One_x_y_z");
  const auto second = mapping.GetMappingNotes(&source);
  ASSERT_EQ(second.size(), first.size());
  EXPECT_NE(second[0].get(), first[0].get()) << "each call makes new items";
  EXPECT_EQ(second[0]->noteTag, first[0]->noteTag);
  EXPECT_TRUE(mapping.GetMappingNotes(nullptr).empty());
}

}  // namespace
}  // namespace game
