/*
 * These tests cover the building of a chart event rule: its trigger is parsed from the event name,
 * its texts are trimmed and copied, and its times, steps and beats go into sorted lists. The
 * constructor fills those lists with its single values, and the Add methods extend them under the
 * same ordering rule. ToString prints the result on one line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/notes/NoteEventItem.h"

namespace game {
namespace {

TEST(NoteEventItemTest, EventNamesSelectTriggersByExactMemberName) {
  struct Case {
    const char* name;
    NoteTriggerType want;
  };
  // Spaces become underscores before the lookup, so a double space yields a name that no member
  // has. Case must agree too, and a number such as "2" is not taken as a member's value.
  const Case cases[] = {
      {"Play Animation", NoteTriggerType::Play_Animation}, {"Change Character", NoteTriggerType::Change_Character},
      {"Screen Shake", NoteTriggerType::Screen_Shake},     {"Set Cam Zoom", NoteTriggerType::Set_Cam_Zoom},
      {"Play  Animation", NoteTriggerType::None},  // two underscores
      {"Play Animation ", NoteTriggerType::None},  // parsed untrimmed
      {"play animation", NoteTriggerType::None},           {"2", NoteTriggerType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NoteEventItem item(1, "t", c.name, "a", "b", "c", true, 0, 0, 0, 0);
    EXPECT_EQ(item.triggerType, c.want);
  }
  NoteEventItem trailing(1, "t", "Play Animation ", "a", "b", "c", true, 0, 0, 0, 0);
  EXPECT_EQ(trailing.eventName, "Play Animation") << "stored trimmed all the same";
}

TEST(NoteEventItemTest, FullConstructorTrimsDataAndCopiesItForThePlay) {
  // A missing text (nullopt) is stored as an empty string, and the mapping copies hold the trimmed
  // texts. The tag and the name keep their spaces.
  NoteEventItem item(-2, " tag ", " Lyric ", "  line ", std::nullopt, "#ff0000 ", false, 1.5f, 2, 8, 2);
  EXPECT_EQ(item.noteID, -2);
  EXPECT_EQ(item.noteTag, " tag ") << "the tag is kept as given";
  EXPECT_EQ(item.name, " tag ");
  EXPECT_EQ(item.eventData1, "line");
  EXPECT_EQ(item.eventData2, "");
  EXPECT_EQ(item.mappingEventData2, "");
  EXPECT_EQ(item.mappingEventData3, "#ff0000");
  EXPECT_EQ(item.eventType, Kez::EventType::DATA_MUSIC_TRIGGER);
  EXPECT_EQ(item.startTimes, std::vector<float>{1.5f});
  EXPECT_EQ(item.curSteps, std::vector<int>{8});
  EXPECT_EQ(item.curBeats, std::vector<int>{2});

  NoteEventItem empty;
  EXPECT_EQ(empty.eventType, Kez::EventType::NONE);
  EXPECT_TRUE(empty.startTimes.empty());
}

TEST(NoteEventItemTest, TimeStepAndBeatListsStayAscendingWithoutRepeats) {
  NoteEventItem item;
  // Negative times, the repeated 2.0 and NaN are dropped, while 0 is a valid time. NaN compares
  // false with everything, so it would have no place in a sorted list.
  for (float t : {2.0f, -0.5f, 0.0f, 2.0f, std::nanf(""), 1.25f}) item.AddStartTime(t);
  EXPECT_EQ(item.startTimes, (std::vector<float>{0.0f, 1.25f, 2.0f}));
  // Steps and beats, unlike times, must be above 0, so both 0 and -1 are refused.
  for (int s : {8, 2, 0, 5, -1, 5}) item.AddStep(s);
  EXPECT_EQ(item.curSteps, (std::vector<int>{2, 5, 8}));
  for (int b : {0, 3, 3, 1}) item.AddBeat(b);
  EXPECT_EQ(item.curBeats, (std::vector<int>{1, 3}));
  EXPECT_EQ(NoteEventItem::JoinTimes(item.startTimes), "0,1.25,2");
  EXPECT_EQ(NoteEventItem::JoinTimes({}), "");
}

TEST(NoteEventItemTest, ToStringListsTheRuleOnOneLine) {
  // The start time of -1 is refused like any negative one, which is why the line ends with an
  // empty startTimes.
  NoteEventItem item(3, "boss", "Screen Shake", "0.5", "2", "", true, -1.0f, 0, 0, 0);
  item.ignoreGenerateNote = true;
  EXPECT_EQ(item.ToString(),
            "name = boss - eventType = GENERATE_NOTE - noteID = 3 - noteTag = boss - eventName = Screen Shake - "
            "mappingEventData1 = 0.5 - mappingEventData2 = 2 - mappingEventData3 =  - mustHitSection = True - "
            "triggerType = Screen_Shake - ignoreGenerateNote = True - startTimes = ");
}

}  // namespace
}  // namespace game
