#pragma once
// The mode hub's achievement screen and its challenge tasks screen, built
// in code, with the templates of their rows. Each screen is made inactive
// under the hub's area; the hub opens them from its menu.
#include <functional>
#include <string>

#include "engine/objects/GameObject.h"

namespace game {

class AchievementCenterController;
class ChallengeController;

class AchievementScreens {
 public:
  static constexpr const char* kAchievementRowTemplate = "AchievementRow";
  static constexpr const char* kGoalTileTemplate = "ChallengeGoalTile";
  static constexpr const char* kMapItemTemplate = "ChallengeMapItem";
  static constexpr const char* kForkRowTemplate = "ChallengeForkRow";

  static void RegisterTemplates();
  // The screen "Achievements"; its BACK hides it.
  static AchievementCenterController* BuildAchievementScreen(engine::Transform* area);
  // The sub-screen "Challenge" as the road map read from `roadMapPath`, with the task panel.
  static ChallengeController* BuildChallengeMapScreen(engine::Transform* area, const std::string& roadMapPath,
                                                      std::function<void()> onBack);
};

}  // namespace game
