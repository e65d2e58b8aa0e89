/*
 * Builds a chart event and keeps its display name in line with its start time and tag. The shorter
 * constructors delegate to the first: one takes a known time, the other a step or beat that
 * DataEventHandler converts.
 */
#include "progression/events/NoteEventData.h"

#include <sstream>
#include <utility>

#include "progression/events/DataEventHandler.h"

namespace game {

NoteEventData::NoteEventData(int id_, std::optional<std::string> tag_, std::string eventName_, std::string data1,
                             std::string data2, std::string data3, bool mustHitSection_, float startTime_, int curStep_,
                             int curBeat_)
    : id(id_),
      tag(std::move(tag_)),
      eventName(std::move(eventName_)),
      eventData1(std::move(data1)),
      eventData2(std::move(data2)),
      eventData3(std::move(data3)),
      startTime(startTime_),
      mustHitSection(mustHitSection_),
      curStep(curStep_),
      curBeat(curBeat_) {
  SetName();
}

NoteEventData::NoteEventData(int id_, std::optional<std::string> tag_, std::string eventName_, std::string data1,
                             std::string data2, std::string data3, float startTime_, bool mustHitSection_)
    : NoteEventData(id_, std::move(tag_), std::move(eventName_), std::move(data1), std::move(data2), std::move(data3),
                    mustHitSection_, startTime_, -1, -1) {}

// The shared handler must exist by now, or startTime stays -1. If both a step and a beat are
// given, the beat's time wins.
NoteEventData::NoteEventData(int id_, std::optional<std::string> tag_, std::string eventName_, std::string data1,
                             std::string data2, std::string data3, bool mustHitSection_, int curStep_, int curBeat_)
    : NoteEventData(id_, std::move(tag_), std::move(eventName_), std::move(data1), std::move(data2), std::move(data3),
                    mustHitSection_, -1.0f, curStep_, curBeat_) {
  if (DataEventHandler* shared = DataEventHandler::ins.get()) {
    if (curStep >= 0) startTime = shared->GetTimeByCurStep(static_cast<float>(curStep));
    if (curBeat >= 0) startTime = shared->GetTimeByCurBeat(static_cast<float>(curBeat));
  }
  // The delegated constructor already built the name with -1, so it is rebuilt from the converted
  // time.
  SetName();
}

// Time 12.5 with tag "a" gives "12.5 - a"; a missing tag reads like an empty one.
void NoteEventData::SetName() {
  std::ostringstream text;
  text << startTime << " - " << tag.value_or("");
  name = text.str();
}

// Calling SetName afterwards would drop the suffix.
void NoteEventData::MarkDone() {
  isTrigger = true;
  name += " - Done";
}

}  // namespace game
