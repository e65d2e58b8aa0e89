#pragma once
// An achievement only a lost play can earn.
#include "progression/achievements/BaseAchievement.h"

namespace game {

class LostGameAchievement : public BaseAchievement {
 public:
  bool show = true;

  bool Show() const override { return show; }
  bool IsMatched(const IGameActivity* activity) override;

  static void DescribeFields(engine::FieldList<LostGameAchievement>& f) {
    f.Base<BaseAchievement>();
    f.Add("show", &LostGameAchievement::show);
  }
};

}  // namespace game
