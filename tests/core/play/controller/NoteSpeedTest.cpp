// The speed part on its own: the rate shown, the score bonuses of a faster
// scroll and game, and the touch range a faster scroll widens.
#include "core/play/controller/NoteSpeed.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/config/GameConfig.h"

namespace game {
namespace {

TEST(NoteSpeedTest, RateBonusAndTouchRangeOfASpeed) {
  struct Case {
    float box, base;
    float rate;
    int bonus;
    float range;
  };
  const float widest = GameConfig::MAX_MULTI_TOUCH_AREA;
  for (Case c : {
           Case{6.25f, 6.25f, 1.0f, 0, 1.0f}, Case{9.4f, 6.25f, 1.5f, 3, 9.4f / 6.25f},  // 1.504 cut to 1.5
           Case{5, 6.25f, 0.8f, 0, 0.8f},      // slower: no bonus, a narrower range
           Case{40, 6.25f, 6.4f, 33, widest},  // the range stops at the game's widest
           Case{5, 0, 0, 5, 1.0f},             // no default speed yet
       }) {
    NoteSpeed s;
    s.boxSpeed = c.box;
    s.defaultBoxSpeed = c.base;
    EXPECT_FLOAT_EQ(s.Rate(), c.rate) << c.box;
    EXPECT_EQ(s.ScoreBonus(), c.bonus) << c.box;
    EXPECT_FLOAT_EQ(s.TouchRangeScale(), c.range) << c.box;
  }
}

TEST(NoteSpeedTest, GameSpeedBonusIsATenthAPoint) {
  const std::pair<float, int> cases[] = {{1.0f, 0}, {1.5f, 5}, {1.25f, 2}, {2.0f, 10}, {0.5f, -5}};
  for (auto [speed, bonus] : cases) {
    NoteSpeed s;
    s.gameSpeed = speed;
    EXPECT_EQ(s.GameSpeedScoreBonus(), bonus) << speed;
  }
}

}  // namespace
}  // namespace game
