/*
 * Builds the data of a note event rule and turns its enums into text and back. The constructor
 * trims the texts, derives triggerType from the event name and sends the first time, step and beat
 * through the Add methods, which keep each list ascending and free of repeats. Unusable values are
 * dropped there without a report, so a new rule can have empty lists.
 */
#include "core/notes/NoteEventItem.h"

#include <algorithm>
#include <cmath>

#include "core/play/chart/ChartDebugLog.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {
using engine::Str;

namespace Kez {
const char* EventTypeName(EventType type) {
  switch (type) {
    case EventType::GENERATE_NOTE: return "GENERATE_NOTE";
    case EventType::TOUCHED_NOTE: return "TOUCHED_NOTE";
    case EventType::DATA_MUSIC_TRIGGER: return "DATA_MUSIC_TRIGGER";
    case EventType::MISS_NOTE: return "MISS_NOTE";
    case EventType::NONE: return "NONE";
  }
  // Reached when the number the constructor cast to an EventType is none of the listed values;
  // ToString then prints an empty type.
  return "";
}
}  // namespace Kez

namespace {
constexpr const char* kTriggerNames[] = {"None",        "Add_Camera_Zoom", "Play_Animation",      "Change_Character",
                                         "Lyric",       "Screen_Shake",    "Change_Scroll_Speed", "Add_Map_Zoom",
                                         "Set_Cam_Zoom"};

template <class T>
void AddSortedUnique(std::vector<T>& list, T v) {
  // Repeats are found by exact equality, so two float times that differ in the last digit both
  // stay.
  if (std::find(list.begin(), list.end(), v) != list.end()) return;
  list.push_back(v);
  std::sort(list.begin(), list.end());
}

std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

const char* NoteTriggerTypeName(NoteTriggerType type) {
  int i = static_cast<int>(type);
  // The names stand in enum order, so the value is the index: 5 gives "Screen_Shake". A new type
  // needs its name at the same place in the table, and a higher limit here and in
  // ParseNoteTriggerType.
  return i >= 0 && i < 9 ? kTriggerNames[i] : "";
}

std::optional<NoteTriggerType> ParseNoteTriggerType(const std::string& name) {
  for (int i = 0; i < 9; ++i)
    if (name == kTriggerNames[i]) return static_cast<NoteTriggerType>(i);
  return std::nullopt;
}

NoteEventItem::NoteEventItem(int noteId, const std::string& noteTag_, const std::string& eventName_,
                             const std::optional<std::string>& data1, const std::optional<std::string>& data2,
                             const std::optional<std::string>& data3, bool side, float startTime, int eventType_,
                             int step, int beat) {
  noteTag = noteTag_;
  noteID = noteId;
  eventName = Str::Trim(eventName_);
  eventData1 = data1 ? Str::Trim(*data1) : std::string();
  eventData2 = data2 ? Str::Trim(*data2) : std::string();
  eventData3 = data3 ? Str::Trim(*data3) : std::string();
  // The mapping values start equal to the trimmed data texts.
  mappingEventData1 = eventData1;
  mappingEventData2 = eventData2;
  mappingEventData3 = eventData3;
  mustHitSection = side;
  eventType = static_cast<Kez::EventType>(eventType_);
  // Spaces become underscores to fit the table: "Play Animation" is looked up as "Play_Animation"
  // and gives 2. An unknown event name gives None.
  triggerType = ParseNoteTriggerType(Str::Replace(eventName_, " ", "_")).value_or(NoteTriggerType::None);
  name = noteTag_;
  AddStartTime(startTime);
  AddStep(step);
  AddBeat(beat);
  ChartDebugLog::Info("NoteEventItem: " + ToString());
}

void NoteEventItem::AddStartTime(float time) {
  // Not-a-number needs its own test because comparing it with 0 is false, and one in the list
  // would break the order std::sort relies on.
  if (std::isnan(time) || time < 0) return;
  AddSortedUnique(startTimes, time);
}

void NoteEventItem::AddStep(int step) {
  if (step > 0) AddSortedUnique(curSteps, step);
}

void NoteEventItem::AddBeat(int beat) {
  if (beat > 0) AddSortedUnique(curBeats, beat);
}

std::string NoteEventItem::JoinTimes(const std::vector<float>& times) {
  std::vector<std::string> parts;
  for (float t : times) parts.push_back(engine::Number::ToString(t, {}, engine::Culture::Invariant));
  return Str::Join(",", parts);
}

std::string NoteEventItem::ToString() const {
  return "name = " + name + " - eventType = " + Kez::EventTypeName(eventType) +
         " - noteID = " + std::to_string(noteID) + " - noteTag = " + noteTag + " - eventName = " + eventName +
         " - mappingEventData1 = " + mappingEventData1 + " - mappingEventData2 = " + mappingEventData2 +
         " - mappingEventData3 = " + mappingEventData3 + " - mustHitSection = " + Bool(mustHitSection) +
         " - triggerType = " + NoteTriggerTypeName(triggerType) +
         " - ignoreGenerateNote = " + Bool(ignoreGenerateNote) + " - startTimes = " + JoinTimes(startTimes);
}

}  // namespace game
