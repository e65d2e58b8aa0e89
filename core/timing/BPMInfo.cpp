/*
 * Writes a tempo span as a single line of text for reading, with every field labelled.
 */
#include "core/timing/BPMInfo.h"

#include "engine/text/Number.h"

namespace game {

std::string BPMInfo::ToString() const {
  // The invariant culture keeps the decimal separator a point, so 1.5 reads the same under any
  // locale.
  auto f = [](float v) { return engine::Number::ToString(v, {}, engine::Culture::Invariant); };
  return "BPMInfo: startTime = " + f(startTime) + ", endTime = " + f(endTime) +
         ", fromBpm = " + std::to_string(fromBpm) + ", toBpm = " + std::to_string(toBpm) +
         ", curStepAtStartTime = " + std::to_string(curStepAtStartTime) +
         ", curBeatAtStartTime = " + std::to_string(curBeatAtStartTime) +
         ", curStepAtEndTime = " + std::to_string(curStepAtEndTime) +
         ", curBeatAtEndTime = " + std::to_string(curBeatAtEndTime);
}

}  // namespace game
