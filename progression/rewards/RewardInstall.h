#pragma once
// The rewards as the running game has them: the reward system's templates,
// the login bonus collection's reader, and the hub's login bonus popup with
// its controller (which earns the day as the hub starts).
namespace game {

class RewardInstall {
 public:
  static constexpr const char* kTileTemplate = "Prefabs/LoginBonusItem";
  static void RegisterTemplates();
  static void Install();
};

}  // namespace game
