#pragma once
// One timed chart event of a play: when it is due (seconds, or a step or
// beat number), the key the dispatcher matches it by (id, tag, side) and
// whether it has been consumed.
#include <optional>
#include <string>

namespace game {

class NoteEventData {
 public:
  std::string name;  // start time, " - ", tag; " - Done" once consumed
  int id = -1;
  std::optional<std::string> tag;  // none: the chart gave no tag
  std::string eventName;
  std::string eventData1, eventData2, eventData3;
  float startTime = -1;  // -1: not timed
  bool mustHitSection = false;
  int curStep = -1;  // -1: not given by step
  int curBeat = -1;  // -1: not given by beat
  bool isTrigger = false;

  NoteEventData() = default;
  // Given by step or beat (-1 for neither): the start time comes from the
  // shared handler's tempo ranges, the beat winning when both are given.
  NoteEventData(int id_, std::optional<std::string> tag_, std::string eventName_, std::string data1, std::string data2,
                std::string data3, bool mustHitSection_, int curStep_, int curBeat_);
  // At a start time, not given by step or beat.
  NoteEventData(int id_, std::optional<std::string> tag_, std::string eventName_, std::string data1, std::string data2,
                std::string data3, float startTime_, bool mustHitSection_);
  // Every value as given.
  NoteEventData(int id_, std::optional<std::string> tag_, std::string eventName_, std::string data1, std::string data2,
                std::string data3, bool mustHitSection_, float startTime_, int curStep_, int curBeat_);

  bool IsPending() const { return !isTrigger; }
  void MarkDone();

 private:
  void SetName();
};

}  // namespace game
