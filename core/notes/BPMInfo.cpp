/*
 * Formats a tempo span as one line of text for reading, with times in seconds as floats and the
 * tempos and counters as integers.
 */
#include "core/notes/BPMInfo.h"

#include "engine/text/Number.h"

namespace game {

std::string BPMInfo::ToString() const {
  using engine::Number;
  // The invariant culture keeps the decimal point, so 1.5 does not become 1,5 under another
  // locale.
  const auto& inv = engine::Culture::Invariant;
  return "BPMInfo: startTime = " + Number::ToString(startTime, {}, inv) +
         ", endTime = " + Number::ToString(endTime, {}, inv) + ", fromBpm = " + std::to_string(fromBpm) +
         ", toBpm = " + std::to_string(toBpm) + ", curStepAtStartTime = " + std::to_string(curStepAtStartTime) +
         ", curBeatAtStartTime = " + std::to_string(curBeatAtStartTime) +
         ", curStepAtEndTime = " + std::to_string(curStepAtEndTime) +
         ", curBeatAtEndTime = " + std::to_string(curBeatAtEndTime);
}

}  // namespace game
