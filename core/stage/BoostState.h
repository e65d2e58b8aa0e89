#pragma once
// The boosts switched on for the current play. Never saved, and kept by the
// run (GameRun), so a new run starts with none: the play's end, game over
// and leaving from the pause screen clear them within a run.
#include <array>

namespace game {

enum class BoostType : int { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4, Speed = 5 };

class BoostState {
 public:
  struct Boosts {
    // One flag per boost type, indexed by its number.
    std::array<bool, 6> flags{};
    float speedValue = 1.0f;
  };
  static Boosts& Chosen();

  static bool& Flag(BoostType type) { return Chosen().flags[static_cast<int>(type)]; }
  // The speed boost's factor, while the speed boost is on.
  static float& SpeedValue() { return Chosen().speedValue; }

  // Factor on the play's maximum health.
  static float GetHealthRate();
  // Factor on the notes' speed.
  static float GetSpeedRate();
  static void ResetBoosts();
};

}  // namespace game
