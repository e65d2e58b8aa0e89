#pragma once
// A condition on the difficulty a play was played at.
#include <memory>
#include <string>

#include "base/config/LevelModes.h"
#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class DifficultyModeFilter : public BaseAchievementFilter {
 public:
  Difficulty difficultMode = Difficulty::easy;

  // A new filter on every call.
  static std::shared_ptr<DifficultyModeFilter> Easy() { return Of(Difficulty::easy); }
  static std::shared_ptr<DifficultyModeFilter> Normal() { return Of(Difficulty::normal); }
  static std::shared_ptr<DifficultyModeFilter> Hard() { return Of(Difficulty::hard); }
  static std::shared_ptr<DifficultyModeFilter> Hell() { return Of(Difficulty::hell); }

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  // "Play in hard mode": the member's own lower-case name.
  std::string Description() const override;

  static void DescribeFields(engine::FieldList<DifficultyModeFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("difficultMode", &DifficultyModeFilter::difficultMode);
  }

 private:
  static std::shared_ptr<DifficultyModeFilter> Of(Difficulty difficulty) {
    auto filter = engine::CreateInstance<DifficultyModeFilter>();
    filter->difficultMode = difficulty;
    return filter;
  }
};

}  // namespace game
