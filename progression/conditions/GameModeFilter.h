#pragma once
// A condition on the mode a play was played in: that mode, or (with
// `playedInMode` false) any other. It writes the mode's readable name into
// an achievement's texts in place of "~mode~".
#include <string>

#include "base/config/LevelModes.h"
#include "progression/conditions/BaseAchievementFilter.h"

namespace game {

class GameModeFilter : public BaseAchievementFilter, public IKeywordFilter {
 public:
  ::game::GameMode gameMode = ::game::GameMode::FreePlay;
  bool playedInMode = true;

  ::game::GameMode GameMode() const { return gameMode; }
  bool PlayedInMode() const { return playedInMode; }

  ::game::AchievementProgress Progress() const override { return ::game::AchievementProgress::None(); }
  bool IsMatched(const IAchievementEvent* event) override;
  std::string Description() const override;
  std::string ReplaceKeywords(const std::string& text) const final;

  // The mode's readable name, translated; its number when it has none.
  std::string ModeName() const;

  static void DescribeFields(engine::FieldList<GameModeFilter>& f) {
    f.Base<BaseAchievementFilter>();
    f.Add("gameMode", &GameModeFilter::gameMode);
    f.Add("playedInMode", &GameModeFilter::playedInMode);
  }
};

}  // namespace game
