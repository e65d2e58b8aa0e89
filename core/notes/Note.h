#pragma once
// One section of a section chart: a run of beats whose notes all belong to
// one side, with an optional change of tempo.
#include <optional>

#include "content/charts/SectionNoteList.h"
#include "engine/reflect/Fields.h"

namespace game {

class Note {
 public:
  int sectionBeats = 0;  // 0 reads as 4 (and the reader writes the 4 back)
  int typeOfSection = 0;
  bool partnerSection = false;
  bool altAnim = false;
  bool mustHitSection = false;
  bool changeBPM = false;
  int bpm = 0;
  // Filled by the chart file loader, not by the record reader.
  double lengthInSteps = 0;
  std::optional<SectionNoteList> sectionNotes;

  // The plain fields the chart's section objects fill by name.
  static void DescribeFields(engine::FieldList<Note>& f) {
    f.Add("sectionBeats", &Note::sectionBeats);
    f.Add("typeOfSection", &Note::typeOfSection);
    f.Add("partnerSection", &Note::partnerSection);
    f.Add("altAnim", &Note::altAnim);
    f.Add("mustHitSection", &Note::mustHitSection);
    f.Add("changeBPM", &Note::changeBPM);
    f.Add("bpm", &Note::bpm);
  }
};

}  // namespace game
