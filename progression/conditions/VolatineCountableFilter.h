#pragma once
// A counting filter whose count lives in the loaded asset: shared by all
// that evaluate it, lost when the game stops.
#include "progression/conditions/BaseCountableFilter.h"

namespace game {

class VolatineCountableFilter : public BaseCountableFilter {
 public:
  ::game::AchievementProgress Progress() const override { return {currentCount_, count}; }
  // Counting filters have no readable text of their own.
  std::string Description() const override { return ""; }
  void IncreaseCount() override { ++currentCount_; }
  int CurrentCount() const override { return currentCount_; }

  static void DescribeFields(engine::FieldList<VolatineCountableFilter>& f) { f.Base<BaseCountableFilter>(); }

 private:
  int currentCount_ = 0;
};

}  // namespace game
