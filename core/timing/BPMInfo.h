#pragma once
// One tempo-change span of a chart. The last span of a chart's list is open
// ended and carries 999999 as its end counters.
#include <cstdint>
#include <string>

namespace game {

class BPMInfo {
 public:
  float startTime = 0;
  float endTime = 0;
  int32_t fromBpm = 0;
  int32_t toBpm = 0;
  int32_t curStepAtStartTime = 0;
  int32_t curBeatAtStartTime = 0;
  int32_t curStepAtEndTime = 0;
  int32_t curBeatAtEndTime = 0;

  BPMInfo() = default;
  BPMInfo(float startTime_, float endTime_, int32_t fromBpm_, int32_t toBpm_)
      : startTime(startTime_), endTime(endTime_), fromBpm(fromBpm_), toBpm(toBpm_) {}

  std::string ToString() const;
};

}  // namespace game
