#pragma once
// One step of a looping character animation: the state to play and its time
// from the start of the sequence.
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace game {

struct AnimationData {
  std::string animationName;
  float time = 0;

  // The wait after starting step `index`: its time minus the time of the
  // step played before it (0 for the first).
  static float WaitAfter(const std::vector<AnimationData>& steps, size_t index) {
    if (index >= steps.size()) return 0;
    return index == 0 ? steps[0].time : steps[index].time - steps[index - 1].time;
  }

  static void DescribeFields(engine::FieldList<AnimationData>& f) {
    f.Add("animationName", &AnimationData::animationName);
    f.Add("time", &AnimationData::time);
  }
};

}  // namespace game
