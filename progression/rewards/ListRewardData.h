#pragma once
// A pool of rewards a caller picks from by position (the advertising reward
// offer takes one by a running count).
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "progression/rewards/RewardData.h"

namespace game {

class ListRewardData : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "ListRewardData"; }
  std::vector<std::shared_ptr<RewardData>> listRewardData;

  // A list from its JSON text (an object with "listRewardData"); none when it does not read.
  static std::shared_ptr<ListRewardData> Read(const std::string& text);
};

}  // namespace game
