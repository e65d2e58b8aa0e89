#pragma once
// The AND of its members, asked in order up to the first that fails. Its
// result lines are those of the members that judge records; the others
// only take part in matching and in the description.
#include <string>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class CombinedFilter : public BaseAchievementFilter, public IResultFilter {
 public:
  FilterList filters;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  // An empty list matches everything.
  bool IsMatched(const IAchievementEvent* event) override;
  // The members' descriptions joined with " & ".
  std::string Description() const override;

  bool IsBroken(const MatchRecorder& record) const final;
  // One line per record-judging member, joined with line feeds.
  std::string DescribeResult(const MatchRecorder& record) const final;
  std::string DescribeResultCondition(const MatchRecordEvent& event) final;

  static void DescribeFields(engine::FieldList<CombinedFilter>& f) { f.Base<BaseAchievementFilter>(); }
};

}  // namespace game
