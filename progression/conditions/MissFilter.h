#pragma once
// A condition on the number of missed notes. A threshold below 1 reads "No miss".
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/conditions/ThresholdFilter.h"

namespace game {

class MissFilter : public ThresholdFilter {
 public:
  int totalMiss = 0;

  static std::shared_ptr<MissFilter> Create(int value, CompareMode mode) {
    auto filter = engine::CreateInstance<MissFilter>();
    filter->totalMiss = value;
    filter->compareModes = mode;
    return filter;
  }

  int Limit() const override { return totalMiss; }
  int Count(const MatchRecorder& record) const override { return record.MissCount; }
  const char* Label() const override { return "Miss"; }
  std::string Description() const override;

  // Met by every play: the miss condition of the mode-unlock presets.
  static std::shared_ptr<MissFilter> UnlimitMissFilter();

  static void DescribeFields(engine::FieldList<MissFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("totalMiss", &MissFilter::totalMiss);
    f.Add("compareModes", &MissFilter::compareModes);
  }
};

}  // namespace game
