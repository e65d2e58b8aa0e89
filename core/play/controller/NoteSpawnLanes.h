#pragma once
// The note spawning part of the play: what each lane remembers of the player
// notes spawned so far, and the rules that drop a chart note too close to
// the one before it, cut a hold the next note starts inside, and hide an
// opponent note that comes too soon after the player's.
#include <array>
#include <map>
#include <string>

#include "core/notes/box/BoxBase.h"
#include "engine/objects/Ref.h"

namespace game {

class NoteSpawnLanes {
 public:
  static constexpr int kLanes = 4;
  static constexpr float kNone = -10;  // a lane time before any note

  float lastMyNoteStartTime = kNone, lastMyNoteEndTime = kNone;
  std::array<float, kLanes> lastNoteStartTimes{kNone, kNone, kNone, kNone};
  std::array<float, kLanes> lastNoteLengths{kNone, kNone, kNone, kNone};
  std::map<std::string, float> lastSpecialNoteTimes;
  std::array<Ref<BoxBase>, kLanes> lastNoteBoxes;
  // The last box made, player's or opponent's: boxes are chained in order.
  Ref<BoxBase> lastCreatedBox;

  // A player note is dropped when it starts (almost) with its lane's last
  // note, inside that note's hold, or sooner than minGap after the player's
  // last note; a special note sooner than minSpecialGap after the last of its
  // tag; any note at the very start of its lane's last player box.
  bool Drops(int lane, float start, float length, const std::string& tag, bool special, float minGap,
             float minSpecialGap) const;
  // The lane's last box when it is a hold the new long note starts inside.
  BoxBase* HoldCutBy(int lane, float start, float length) const;
  // A player note that is kept: it is the player's last note.
  void KeepPlayerNote(float start, float length) {
    lastMyNoteStartTime = start;
    lastMyNoteEndTime = start + length;
  }
  // The player note's box is made: its lane remembers it.
  void Remember(int lane, float start, float length, BoxBase* box, const std::string& tag, bool special);
  // An opponent note far enough after the player's last note to be shown.
  bool OpponentClear(float start) const;
  // The notes are spawned anew (a seek, a reset); the box chain stays.
  void Forget();

 private:
  // The lane's last box while it still carries the lane's last note.
  BoxBase* LaneBox(size_t lane) const;
};

}  // namespace game
