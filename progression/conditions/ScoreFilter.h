/*
 * Supplies the record's score, the limit to hold it against and the label, while the inherited
 * ThresholdFilter methods compare them and write the result lines.
 */
#pragma once
// A condition on the play's score.
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/conditions/ThresholdFilter.h"

namespace game {

class ScoreFilter : public ThresholdFilter {
 public:
  int score = 0;

  static std::shared_ptr<ScoreFilter> Create(int value, CompareMode mode) {
    auto filter = engine::CreateInstance<ScoreFilter>();
    filter->score = value;
    filter->compareModes = mode;
    return filter;
  }

  int Limit() const override { return score; }
  int Count(const MatchRecorder& record) const override { return record.Score; }
  const char* Label() const override { return "Score"; }

  static void DescribeFields(engine::FieldList<ScoreFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("score", &ScoreFilter::score);
    // The mode is declared in ThresholdFilter, but the base named above is BaseAchievementFilter,
    // so it has to be listed here.
    f.Add("compareModes", &ScoreFilter::compareModes);
  }
};

}  // namespace game
