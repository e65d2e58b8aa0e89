/*
 * Holds a limit and a compare mode and hands the limit, the record's Perfect count and a label to
 * ThresholdFilter, which does the judging and the texts.
 */
#pragma once
// A condition on the number of notes judged Perfect.
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/conditions/ThresholdFilter.h"

namespace game {

class PerfectFilter : public ThresholdFilter {
 public:
  int perfect = 0;

  static std::shared_ptr<PerfectFilter> Create(int value, CompareMode mode) {
    auto filter = engine::CreateInstance<PerfectFilter>();
    filter->perfect = value;
    filter->compareModes = mode;
    return filter;
  }

  int Limit() const override { return perfect; }
  int Count(const MatchRecorder& record) const override { return record.PerfectCount; }
  const char* Label() const override { return "Perfect"; }

  static void DescribeFields(engine::FieldList<PerfectFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("perfect", &PerfectFilter::perfect);
    // ThresholdFilter lists no fields itself, so its mode is listed here beside the limit.
    f.Add("compareModes", &PerfectFilter::compareModes);
  }
};

}  // namespace game
