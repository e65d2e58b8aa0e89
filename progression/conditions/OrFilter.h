#pragma once
// Alternatives, each a combined filter: met by the first alternative that
// matches (the rest are not asked), broken only when every one is.
#include <memory>
#include <string>
#include <vector>

#include "progression/conditions/CombinedFilter.h"

namespace game {

class OrFilter : public BaseAchievementFilter, public IResultFilter {
 public:
  std::vector<std::shared_ptr<CombinedFilter>> orCollection;

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  // The alternatives' descriptions, one per line.
  std::string Description() const override;

  bool IsBroken(const MatchRecorder& record) const final;
  std::string DescribeResult(const MatchRecorder& record) const final;
  std::string DescribeResultCondition(const MatchRecordEvent& event) final;

  static void DescribeFields(engine::FieldList<OrFilter>& f) { f.Base<BaseAchievementFilter>(); }
};

}  // namespace game
