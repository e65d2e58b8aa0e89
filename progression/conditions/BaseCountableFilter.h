#pragma once
// A filter that counts the events on which all its children match, and
// matches while that count compares with `count` as `compareModes` says.
// The count grows on every passing event, whatever the comparison then
// says; where it lives is the subclass's choice.
#include <memory>
#include <string>
#include <vector>

#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/CompareMode.h"

namespace game {

class BaseCountableFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  int count = 0;
  CompareMode compareModes = CompareMode::EQUALS;
  FilterList targets;

  // Raises "Achievement id is not assigned!" without an owner id.
  bool IsMatched(const IAchievementEvent* event) override;
  bool IsAvatarAchievementFilter() const override;
  std::string ReplaceKeywords(const std::string& text) const final;
  virtual void IncreaseCount() = 0;
  virtual int CurrentCount() const = 0;

  std::shared_ptr<engine::Sprite> Icon() const;
  const FilterList& Targets() const { return targets; }

  static void DescribeFields(engine::FieldList<BaseCountableFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("count", &BaseCountableFilter::count);
    f.Add("compareModes", &BaseCountableFilter::compareModes);
  }

 protected:
  std::vector<const IKeywordFilter*> KeyworkFilters() const;
};

}  // namespace game
