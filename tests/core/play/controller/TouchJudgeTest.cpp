// The touch judging part on its own: the rating bands and how the range
// scale widens them, edges included.
#include "core/play/controller/TouchJudge.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using RatingState = TextScoreBonusEffect::RatingState;

TEST(TouchJudgeTest, RatingBandsWidenWithTheRange) {
  struct Case {
    float distance, range;
    RatingState rating;
  };
  for (Case c :
       {Case{0, 1, RatingState::PERFECT}, Case{0.5f, 1, RatingState::PERFECT}, Case{0.51f, 1, RatingState::GOOD},
        Case{0.75f, 1, RatingState::GOOD}, Case{0.8f, 1, RatingState::COOL}, Case{0.9f, 1, RatingState::COOL},
        Case{0.95f, 1, RatingState::BAD}, Case{0.95f, 2, RatingState::PERFECT}, Case{1.6f, 2, RatingState::COOL},
        Case{0.3f, 0.5f, RatingState::GOOD}})
    EXPECT_EQ(TouchJudge::Judge(c.distance, c.range), c.rating) << c.distance << " in " << c.range;
}

}  // namespace
}  // namespace game
