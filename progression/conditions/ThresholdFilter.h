#pragma once
// The filters that judge one whole number of a play (score, perfect, good,
// cool or miss count) against a threshold. The numbers only grow while a
// play runs, so a "less than" or "equal" condition, once passed, is broken
// for good; a "more than" one never is.
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/CompareMode.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class MatchRecorder;

class ThresholdFilter : public BaseAchievementFilter, public IResultFilter {
 public:
  CompareMode compareModes = CompareMode::LESS_THAN;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  // Label, the sign in the fail colour, the threshold.
  std::string Description() const override;

  bool IsBroken(const MatchRecorder& record) const final;
  std::string DescribeResult(const MatchRecorder& record) const final;
  std::string DescribeResultCondition(const MatchRecordEvent& event) final;

  virtual int Limit() const = 0;
  virtual int Count(const MatchRecorder& record) const = 0;
  // The English label, translated where shown.
  virtual const char* Label() const = 0;

 protected:
  std::string Line(bool met, int count) const;
};

}  // namespace game
