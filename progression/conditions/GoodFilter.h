/*
 * Supplies the Good count, its limit and its label to ThresholdFilter, which is left to do the
 * comparing with compareModes.
 */
#pragma once
// A condition on the number of notes judged Good.
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/conditions/ThresholdFilter.h"

namespace game {

class GoodFilter : public ThresholdFilter {
 public:
  int good = 0;

  static std::shared_ptr<GoodFilter> Create(int value, CompareMode mode) {
    auto filter = engine::CreateInstance<GoodFilter>();
    filter->good = value;
    filter->compareModes = mode;
    return filter;
  }

  int Limit() const override { return good; }
  int Count(const MatchRecorder& record) const override { return record.GoodCount; }
  const char* Label() const override { return "Good"; }

  static void DescribeFields(engine::FieldList<GoodFilter>& f) {
    // The base named is BaseAchievementFilter, not ThresholdFilter, so the inherited compareModes
    // is listed here beside good.
    f.Base<BaseAchievementFilter>();
    f.Add("good", &GoodFilter::good);
    f.Add("compareModes", &GoodFilter::compareModes);
  }
};

}  // namespace game
