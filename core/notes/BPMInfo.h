#pragma once
// One tempo span of a chart: the tempo glides from fromBpm at startTime to
// toBpm at endTime; the counters are the steps (quarter beats) and beats
// elapsed at either end.
#include <string>

namespace game {

class BPMInfo {
 public:
  float startTime = 0;
  float endTime = 0;
  int fromBpm = 0;
  int toBpm = 0;
  int curStepAtStartTime = 0;
  int curBeatAtStartTime = 0;
  int curStepAtEndTime = 0;
  int curBeatAtEndTime = 0;

  BPMInfo() = default;
  BPMInfo(float startTime_, float endTime_, int fromBpm_, int toBpm_)
      : startTime(startTime_), endTime(endTime_), fromBpm(fromBpm_), toBpm(toBpm_) {}

  std::string ToString() const;
};

}  // namespace game
