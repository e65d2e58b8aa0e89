#pragma once
// A condition on how many different lanes the player pressed: exactly `limitLane`.
#include <memory>
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class LimitLaneFilter : public BaseAchievementFilter {
 public:
  int limitLane = 0;

  static std::shared_ptr<LimitLaneFilter> Create(int lanes);

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;

  static void DescribeFields(engine::FieldList<LimitLaneFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("limitLane", &LimitLaneFilter::limitLane);
  }
};

}  // namespace game
