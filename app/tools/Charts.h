#pragma once
// Chart documents made from a song's beat plan: the section format, the
// compact format (stored with its short keys), the timed stage events and a
// voice chart. Every note starts on a 16th of the plan's tempo map.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tools/SongPlan.h"

namespace content {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Hell = 3 };
constexpr Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Hell};

// "-easy", "", "-hard", "-hell": the chart file suffix of a difficulty.
std::string DifficultySuffix(Difficulty d);

struct ChartNote {
  int64_t step = 0;         // 16ths from the song start
  int64_t lengthSteps = 0;  // 0 for a tap note
  int id = 0;               // lane 0..3
  bool mustHit = false;
  bool partner = false;
  std::string tag;
  int midi = 0;
};

// The notes of one difficulty, ordered by step then lane.
std::vector<ChartNote> ChartNotes(const SongPlan& plan, Difficulty d);

using OrderedJson = nlohmann::ordered_json;

// Section format: {"song": {...,"notes": [sections], "events": [...]}}; one
// section per bar, times in milliseconds.
OrderedJson ChartSectionFormat(const SongPlan& plan, Difficulty d);
// Compact format text with the short keys the reader expands.
std::string ChartCompactFormat(const SongPlan& plan, Difficulty d);
// The plan's cues in the event-list layout {"song": {"events": [[ms, [[name, v1, v2]]]]}}.
OrderedJson EventList(const SongPlan& plan);
// Every sung note with its pitch, compact format (the singer's voice chart).
std::string VoiceChart(const SongPlan& plan);

// A cue's key as the event list reader builds it: name-value1-value2.
std::string EventTag(const EventCue& cue);

// Milliseconds written as an integer when whole.
OrderedJson Millis(double seconds);

}  // namespace content
