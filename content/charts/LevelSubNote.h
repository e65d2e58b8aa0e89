#pragma once
// One entry of a compact-chart note's "notes" or "extra_notes" list.
namespace game {

class LevelSubNote {
 public:
  float startTime = 0;
  int noteId = 0;
  float vol = 0;
  float length = 0;
  int offsetTime = 0;
  float subSizeY = 0;

  LevelSubNote() = default;
  // The reader's argument order, which differs from the field order.
  LevelSubNote(int noteId_, float vol_, float startTime_, float length_, int offsetTime_ = 0, float subSizeY_ = 0)
      : startTime(startTime_),
        noteId(noteId_),
        vol(vol_),
        length(length_),
        offsetTime(offsetTime_),
        subSizeY(subSizeY_) {}
};

}  // namespace game
