#pragma once
// An achievement the list leaves out until it is collected; only a
// finished play (not of the tutorial song) can earn it.
#include "progression/achievements/BaseAchievement.h"

namespace game {

class HiddenAchievement : public BaseAchievement {
 public:
  bool Show() const override { return Collected(); }
  bool IsMatched(const IGameActivity* activity) override;

  static void DescribeFields(engine::FieldList<HiddenAchievement>& f) { f.Base<BaseAchievement>(); }
};

}  // namespace game
