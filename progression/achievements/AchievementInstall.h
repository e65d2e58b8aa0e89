#pragma once
// The achievements and challenge tasks as the running game has them: their
// assets' readers, the activity producers (the result screen, the stage
// clips' action events), the overlay that collects and announces, and the
// hub's achievement and challenge screens.
namespace game {

class AchievementInstall {
 public:
  // Where the hub's challenge tasks come from.
  static constexpr const char* kChallengePath = "challenges/first-steps";
  // The road map the hub's challenge screen shows.
  static constexpr const char* kRoadMapPath = "challenges/roadmap";

  static void Install();
};

}  // namespace game
