/*
 * Supplies the mode's numbers as compile-time constants, plus two tables built once and shared by
 * every source that includes them.
 */
#pragma once
// The fixed tuning values of the lane-hop mode.
#include <vector>

#include "modes/bounceway/GameColor.h"

namespace game {

// Lane-change time thresholds for players whose experience e is exp_from <= e < exp_to.
struct DNBChangeLaneConfig {
  int exp_from = 0;
  int exp_to = 0;
  float time_change_4_lane = 0;
  float time_change_3_lane = 0;
  float time_change_2_lane = 0;
  float time_change_1_lane = 0;
};

struct BouncewayConfig {
  static constexpr float BASE_SPEED = 15.0f;
  static constexpr float PERFECT_DISTANCE = 0.6f;
  static constexpr float GOOD_DISTANCE = 0.8f;
  static constexpr float COOL_DISTANCE = 1.2f;
  static constexpr float MIN_NOTE_GAP = 0.15f;
  static constexpr float MOVING_MIN_TIME_TO_NEXT = 0.5f;
  static constexpr float MOVING_MIN_TIME_FROM_PREVIOUS = 0.5f;
  static constexpr int MOVING_CHANCE_STEP = 30;
  static constexpr float PLATFORM_TIME_OFFSET = 0.2f;
  // The game controller treats a note as long when its length is above two steps, so 0.4 is still
  // short.
  static constexpr float LONG_NOTE_STEP = 0.2f;
  static float GetPlatformTimeOffset() { return PLATFORM_TIME_OFFSET; }
  // The single row covers experience 0 to 9999998, since exp_to is exclusive.
  static inline const std::vector<DNBChangeLaneConfig> LANE_CHANGE_CONFIGS{{0, 9999999, 0.8f, 0.6f, 0.15f, 0.1f}};
  // Channels are written on a 0 to 255 scale and divided down: 33 becomes about 0.129. Alpha is
  // already 1.
  static inline const std::vector<GameColor> THEME_COLORS{
      {33 / 255.0f, 111 / 255.0f, 106 / 255.0f, 1},
      {93 / 255.0f, 35 / 255.0f, 222 / 255.0f, 1},
      {4 / 255.0f, 64 / 255.0f, 255 / 255.0f, 1},
      {179 / 255.0f, 39 / 255.0f, 57 / 255.0f, 1},
  };
};

}  // namespace game
