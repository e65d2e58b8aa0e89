#pragma once
// Settings of the debug action that skips a play ahead to its next chart
// event: how far before the event it lands, and events it does not stop at.
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace game {

class TestGameConfig : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "TestGameConfig"; }

  float timeOffsetEventSkip = 2;
  std::vector<std::string> skipEventList;

  bool IsSkipped(const std::string& eventName) const {
    for (const auto& e : skipEventList)
      if (e == eventName) return true;
    return false;
  }

  static void DescribeFields(engine::FieldList<TestGameConfig>& f) {
    f.Add("timeOffsetEventSkip", &TestGameConfig::timeOffsetEventSkip);
    f.Add("skipEventList", &TestGameConfig::skipEventList);
  }
};

}  // namespace game
