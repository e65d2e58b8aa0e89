#pragma once
// The record of one chart note as the chart reader fills it, plus the flags
// that note preparation and the play set on it.
#include <memory>
#include <string>

#include "core/notes/NoteMappingItem.h"

namespace game {

class BoxBaseData {
 public:
  // Texts and handles first, numbers, then the flags: a dense chart holds
  // tens of thousands of notes, twice, and no padding between the fields.
  std::string note_tag;
  // The rule applied last, shared: a dense chart copies its notes a few
  // times while it loads, and a note stays small.
  std::shared_ptr<const NoteMappingItem> mappingItem;
  int note_id = 0;       // lane code; the lane is note_id mod 4; -1: no lane
  float length = 0;      // seconds; above 0 makes a long note
  float start_time = 0;  // seconds from the start of the music
  int bpm = -1;          // tempo that takes effect at this note; -1: none
  int midi = 0;
  int offsetSortingOrder = 0;
  int turnIndex = 0;
  bool mustHitSection = false;  // player side
  bool partnerSection = false;
  bool isGenerate = false;
  bool isPlayed = false;
  bool isSkip = false;
  bool isMapped = false;
  bool isHeroVoice = false;
  bool isOpVoice = false;
  bool isMainNote = true;
  bool isCombineNote = false;
  bool isLastNoteOfTurn = false;

  BoxBaseData() = default;
  // The working copy of a chart note: everything but the per-play marks
  // isCombineNote, turnIndex and isLastNoteOfTurn, which start afresh.
  BoxBaseData(const BoxBaseData& other);
  BoxBaseData& operator=(const BoxBaseData& other) = default;
  BoxBaseData(BoxBaseData&&) noexcept = default;
  BoxBaseData& operator=(BoxBaseData&&) noexcept = default;

  bool IsLongNote() const { return length > 0; }
  float end_time() const { return start_time + length; }
};

}  // namespace game
