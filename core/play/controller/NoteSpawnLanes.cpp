/*
 * Decides from the last player note of each lane whether a new note is dropped or cuts a hold.
 * Drops and HoldCutBy only read this memory and Remember overwrites it, so both must be asked
 * before the new note is remembered. Lanes index the arrays unchecked and must be 0 to 3.
 */
#include "core/play/controller/NoteSpawnLanes.h"

#include "base/config/GameConfig.h"

namespace game {

bool NoteSpawnLanes::Drops(int lane, float start, float length, const std::string& tag, bool special, float minGap,
                           float minSpecialGap) const {
  const size_t l = static_cast<size_t>(lane);
  bool drop = false;
  if (!special) {
    if (start - lastNoteStartTimes[l] <= GameConfig::TIME_BETWEEN_2_NOTE_CAN_IGNORE) drop = true;
    // Drops a note that would end before the lane's last one does. After a hold from 10 to 12, a
    // note of length 0.5 is dropped before 11.5; at 11.7 it passes this test and HoldCutBy reports
    // the hold.
    if (start < lastNoteStartTimes[l] + lastNoteLengths[l] - length) drop = true;
    // This gap is measured from the player's last note in any lane.
    if (start - lastMyNoteStartTime < minGap) drop = true;
  } else if (auto it = lastSpecialNoteTimes.find(tag);
             it != lastSpecialNoteTimes.end() && start - it->second < minSpecialGap) {
    drop = true;
  }
  // Applies to special notes as well, which skip the lane tests above.
  const BoxBase* last = LaneBox(l);
  if (last && !last->isOpponent && last->noteStartTime == start) drop = true;
  return drop;
}

BoxBase* NoteSpawnLanes::LaneBox(size_t lane) const {
  // Boxes are pooled: a box judged and taken again carries another note, maybe of another lane.
  BoxBase* box = lastNoteBoxes[lane].get();
  return box && box->noteStartTime == lastNoteStartTimes[lane] ? box : nullptr;
}

BoxBase* NoteSpawnLanes::HoldCutBy(int lane, float start, float length) const {
  const size_t l = static_cast<size_t>(lane);
  BoxBase* last = LaneBox(l);
  if (last && start < lastNoteStartTimes[l] + lastNoteLengths[l] && last->IsLongNote() && length > 0) return last;
  return nullptr;
}

void NoteSpawnLanes::Remember(int lane, float start, float length, BoxBase* box, const std::string& tag, bool special) {
  const size_t l = static_cast<size_t>(lane);
  lastNoteStartTimes[l] = start;
  lastNoteLengths[l] = length;
  lastNoteBoxes[l] = Ref<BoxBase>(box);
  if (special) lastSpecialNoteTimes[tag] = start;
}

bool NoteSpawnLanes::OpponentClear(float start) const {
  return start - lastMyNoteEndTime > GameConfig::MIN_TIME_SHOW_OP_AFTER_MY_NOTE;
}

void NoteSpawnLanes::Forget() {
  lastMyNoteStartTime = lastMyNoteEndTime = kNone;
  lastNoteStartTimes = {kNone, kNone, kNone, kNone};
  lastNoteLengths = {kNone, kNone, kNone, kNone};
  lastSpecialNoteTimes.clear();
  lastNoteBoxes = {};
}

}  // namespace game
