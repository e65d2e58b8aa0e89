#pragma once
// A condition on the play's accuracy in percent. The limit counts to two
// decimals, as a play's accuracy does, so an authored 90.004 means 90. An
// accuracy can fall as well as rise, so the condition is never broken early.
#include <memory>
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/CompareMode.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class MatchRecorder;

class AccuracyFilter : public BaseAchievementFilter, public IResultFilter {
 public:
  float accuracy = 0;
  CompareMode compareModes = CompareMode::LESS_THAN;

  static std::shared_ptr<AccuracyFilter> Create(float limit, CompareMode mode);

  // The limit rounded to two decimals.
  float Limit() const;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;

  bool IsBroken(const MatchRecorder&) const final { return false; }
  std::string DescribeResult(const MatchRecorder& record) const final;
  std::string DescribeResultCondition(const MatchRecordEvent& event) final;

  static void DescribeFields(engine::FieldList<AccuracyFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("accuracy", &AccuracyFilter::accuracy);
    f.Add("compareModes", &AccuracyFilter::compareModes);
  }

 private:
  bool Met(float played) const;
};

}  // namespace game
