#pragma once
// A condition on the play's estimated rank: inside the top `rating`
// percent (a rank equal to the rating is not inside). Versus plays never
// meet it; a rank is only known at the end, so it is never broken early.
#include <memory>
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class TopPercentFilter : public BaseAchievementFilter, public IResultFilter {
 public:
  float rating = 0;

  static std::shared_ptr<TopPercentFilter> Create(float rating);

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;

  bool IsBroken(const MatchRecorder&) const final { return false; }
  // Always in the fail colour: the record has no rank while it runs.
  std::string DescribeResult(const MatchRecorder& record) const final;
  std::string DescribeResultCondition(const MatchRecordEvent& event) final;

  // Whether the record is of a versus play.
  static bool IsVersus(const MatchRecorder& record);

  static void DescribeFields(engine::FieldList<TopPercentFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("rating", &TopPercentFilter::rating);
  }
};

}  // namespace game
