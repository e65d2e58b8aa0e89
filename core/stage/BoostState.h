#pragma once
// The boosts switched on for the current play. Process-wide, never saved:
// the play's end, game over and leaving from the pause screen clear them.
#include <array>

namespace game {

enum class BoostType : int { Health = 0, SpeedDown = 1, SpeedUp = 2, GhostTap = 3, LuckyStar = 4, Speed = 5 };

class BoostState {
 public:
  // One flag per boost type, indexed by its number.
  static inline std::array<bool, 6> flags{};
  static inline bool& healthBoost = flags[0];
  static inline bool& speedDownBoost = flags[1];
  static inline bool& speedUpBoost = flags[2];
  static inline bool& ghostTapBoost = flags[3];
  static inline bool& luckyStarBoost = flags[4];
  static inline bool& speedBoost = flags[5];
  static inline float speedValue = 1.0f;

  static bool& Flag(BoostType type) { return flags[static_cast<int>(type)]; }

  // Factor on the play's maximum health.
  static float GetHealthRate();
  // Factor on the notes' speed.
  static float GetSpeedRate();
  static void ResetBoosts();
};

}  // namespace game
