#pragma once
// Reads a chart's event script as plain text, never running it: the calls
// under step or beat conditions ("if curBeat == 8 then") and in the
// song-start function become chart events at those steps or beats.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "progression/events/NoteEventData.h"

namespace game {

// Every way a script fails to convert: a malformed condition or call, a
// number out of range, a range too wide, a script too large.
class EventScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LuaEventConverter {
 public:
  static constexpr size_t kMaxScriptBytes = 1024 * 1024;
  // A range condition may name at most this many values.
  static constexpr long long kMaxRangeValues = 20000;

  // "curStep == 130" becomes "curBeat == 32", "curStep % 8" "curBeat % 2";
  // ranges stay step conditions.
  static std::string ConvertStepConditionsToBeats(std::string_view text);
  // One pass: a beat pass reads "if curBeat" blocks, a step pass "if curStep".
  static std::vector<NoteEventData> ExtractEvents(std::string_view text, bool byBeat);
  static std::vector<NoteEventData> ExtractStepEvents(std::string_view text) { return ExtractEvents(text, false); }

  // Trimmed, with runs of blanks other than line breaks made one space.
  static std::string CollapseSpaces(std::string_view text);
  // The texts between the first "(" and the first ")", quotes removed, cut at commas.
  static std::vector<std::string> GetCallArguments(std::string_view line);
  static std::vector<NoteEventData> ParseEventLine(std::string_view line, const std::vector<int>& steps,
                                                   const std::vector<int>& beats);
};

}  // namespace game
