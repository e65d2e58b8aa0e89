#pragma once
// A counting filter whose count is stored under its owner's achievement id
// ("AchievementCounterKey_" + id), so it survives restarts. Filters run
// under one id share the counter.
#include "progression/conditions/BaseCountableFilter.h"

namespace game {

class NoneVolatineCountableFilter : public BaseCountableFilter {
 public:
  ::game::AchievementProgress Progress() const override { return {CurrentCount(), count}; }
  // Counting filters have no readable text of their own.
  std::string Description() const override { return ""; }
  void IncreaseCount() override;
  int CurrentCount() const override;

  static void DescribeFields(engine::FieldList<NoneVolatineCountableFilter>& f) { f.Base<BaseCountableFilter>(); }
};

}  // namespace game
