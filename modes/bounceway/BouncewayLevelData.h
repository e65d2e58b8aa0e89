#pragma once
// The lane-hop mode's chart: one flat list of both sides' notes ordered by
// start time, long notes cut into pieces a platform each, every note linked
// to the notes before and after it in time (the camera looks one ahead).
// Reads both chart formats; a text that does not read, or holds an array
// where one belongs that is not one, is a failed load, never a half list.
#include <string>
#include <vector>

#include "core/play/chart/LevelData.h"

namespace game {

// One note (or piece of a long note) of the hop chart.
struct BouncewayNoteData {
  int index = 0;  // position after splitting
  float startTime = 0;
  bool isTaken = false;
  int noteId = 0;  // the chart's arrow; the platform icon is noteId mod 4
  int kind = 1;
  bool mustHit = true;  // the player's side
  float length = 0;     // the whole note's hold length, on every piece
  bool isContinuation = false;
  bool isLastPiece = false;
  std::string tag;
  BouncewayNoteData* previous = nullptr;
  BouncewayNoteData* next = nullptr;
  bool focusHandled = false;

  BouncewayNoteData() = default;
  BouncewayNoteData(int index, float startTime) : index(index), startTime(startTime) {}
  BouncewayNoteData(int index, float startTime, int noteId, int kind, bool mustHit, float length, std::string tag)
      : index(index),
        startTime(startTime),
        noteId(noteId),
        kind(kind),
        mustHit(mustHit),
        length(length),
        tag(std::move(tag)) {}
};

class BouncewayLevelData : public LevelData {
 public:
  std::string TypeName() const override { return "BouncewayLevelData"; }

  // A long note's pieces per chart: past this the chart is refused (a
  // day-long hold would make a million platforms).
  static constexpr size_t kMaxNotes = 200000;

  std::vector<BouncewayNoteData> listNotesData;

  void LoadV1(const std::string& text) override;
  const LevelSong* LoadV2(const std::string& text) override;
  bool HasReadNotes() const override { return !listNotesData.empty(); }
  // Notes of either side between the song's start and end.
  int ReachableNotes(float from, float end) const override;

  // Every note changes side.
  void SwapData();

  // The steps after either reader: split, order by time, link.
  void SplitLongNotes();
  void SortNotes();
  void LinkNotes();

 private:
  void ReadV1(const std::string& text);
  const LevelSong* ReadV2(const std::string& text);
};

}  // namespace game
