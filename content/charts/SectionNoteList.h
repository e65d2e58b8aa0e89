#pragma once
// The notes of one section of a section chart, as the chart file record
// keeps them; times and lengths in milliseconds.
#include <vector>

namespace game {

enum class SectionType { Normal = 0, Long = 1 };

class SectionNote {
 public:
  double time = 0;
  int lane = 0;
  double length = 0;  // hold length; 0 for a tap

  SectionNote() = default;
  SectionNote(double time_, int lane_, double length_) : time(time_), lane(lane_), length(length_) {}
};

class SectionNoteList {
 public:
  std::vector<SectionNote> notes;
  SectionType noteType = SectionType::Normal;

  void AddNote(const SectionNote& note) { notes.push_back(note); }
};

}  // namespace game
