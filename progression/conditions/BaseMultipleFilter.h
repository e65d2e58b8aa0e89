#pragma once
// A filter that joins its children with AND or OR, asked in order with an
// early stop (a skipped counting child does not count).
#include <memory>
#include <string>
#include <vector>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/conditions/FilterConditionMode.h"

namespace game {

class BaseMultipleFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  FilterConditionMode ConditionMode = FilterConditionMode::AND;
  FilterList targets;

  // Without an owner id: logged (debug log) and false.
  bool IsMatched(const IAchievementEvent* event) override;
  bool IsAvatarAchievementFilter() const override;
  std::string ReplaceKeywords(const std::string& text) const final;

  std::shared_ptr<engine::Sprite> Icon() const;
  const FilterList& Targets() const { return targets; }

  static void DescribeFields(engine::FieldList<BaseMultipleFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("ConditionMode", &BaseMultipleFilter::ConditionMode);
  }

 protected:
  std::vector<const IKeywordFilter*> KeyworkFilters() const;
  // The AND or OR of the children; false for no children or another mode.
  bool MatchTargets(const IAchievementEvent* event);
};

}  // namespace game
