/*
 * Supplies the limit, the counted figure and the label through ThresholdFilter's overrides.
 */
#pragma once
// A condition on the number of notes judged Cool.
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/conditions/ThresholdFilter.h"

namespace game {

class CoolFilter : public ThresholdFilter {
 public:
  // The authored limit, not the number reached; that comes from the record's CoolCount.
  int cool = 0;

  static std::shared_ptr<CoolFilter> Create(int value, CompareMode mode) {
    auto filter = engine::CreateInstance<CoolFilter>();
    filter->cool = value;
    filter->compareModes = mode;
    return filter;
  }

  int Limit() const override { return cool; }
  int Count(const MatchRecorder& record) const override { return record.CoolCount; }
  const char* Label() const override { return "Cool"; }

  // The inherited compareModes is listed here because the base named is BaseAchievementFilter,
  // whose own fields do not include it.
  static void DescribeFields(engine::FieldList<CoolFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("cool", &CoolFilter::cool);
    f.Add("compareModes", &CoolFilter::compareModes);
  }
};

}  // namespace game
