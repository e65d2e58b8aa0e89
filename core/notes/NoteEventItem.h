#pragma once
// A note event rule: acts when a note of a given id, tag and side is
// released, touched or missed, or when the music reaches listed times,
// steps or beats.
#include <optional>
#include <string>
#include <vector>

#include "core/notes/EventItem.h"

namespace game {

enum class NoteTriggerType {
  None = 0,
  Add_Camera_Zoom = 1,
  Play_Animation = 2,
  Change_Character = 3,
  Lyric = 4,
  Screen_Shake = 5,
  Change_Scroll_Speed = 6,
  Add_Map_Zoom = 7,
  Set_Cam_Zoom = 8,
};

const char* NoteTriggerTypeName(NoteTriggerType type);
// Exact member name (case counts); none for anything else.
std::optional<NoteTriggerType> ParseNoteTriggerType(const std::string& name);

class NoteEventItem : public EventItem {
 public:
  int noteID = 0;  // -2 matches every id
  std::string noteTag;
  std::string eventName;
  std::string eventData1, eventData2, eventData3;
  std::string mappingEventData1, mappingEventData2, mappingEventData3;
  std::vector<std::string> mappingEventData2List;
  bool mustHitSection = false;
  NoteTriggerType triggerType = NoteTriggerType::None;
  bool ignoreGenerateNote = false;
  std::vector<float> startTimes;
  std::vector<int> curSteps;
  std::vector<int> curBeats;

  NoteEventItem() = default;
  // Missing data texts (none) become empty texts.
  NoteEventItem(int noteId, const std::string& noteTag_, const std::string& eventName_,
                const std::optional<std::string>& data1, const std::optional<std::string>& data2,
                const std::optional<std::string>& data3, bool side, float startTime, int eventType, int step, int beat);

  // Ignores times below 0, not-a-number and repeats; keeps the list ascending.
  void AddStartTime(float time);
  // Ignores values of 0 or below and repeats; keeps the list ascending.
  void AddStep(int step);
  void AddBeat(int beat);

  // The tag an expanded item is matched by: the event name and the three
  // mapping values, joined with "_".
  void RefreshNoteTag() {
    noteTag = eventName + "_" + mappingEventData1 + "_" + mappingEventData2 + "_" + mappingEventData3;
  }

  std::string ToString() const;
  static std::string JoinTimes(const std::vector<float>& times);
};

}  // namespace game
