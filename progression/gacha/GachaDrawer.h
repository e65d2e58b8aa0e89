#pragma once
// One draw of a gacha: each prize's chance is its weight over the sum of
// the weights. The prizes' ranges are laid end to end on 0..100 in list
// order and a value drawn uniformly on 0..100 (both ends) picks the first
// range holding it. No memory between draws. The generator comes from the
// caller, so a draw never touches the engine's shared one.
#include <memory>

#include "engine/math/Random.h"
#include "progression/gacha/GachaMaster.h"

namespace game {

class GachaDrawer {
 public:
  // Rewrites probFrom/probTo of every prize.
  static void CalculateProbabilityRanges(GachaMaster& gacha);
  // A value on 0..100, both ends included.
  static float DrawValue(engine::RandomGenerator& random);
  // The prize whose range holds the value (ranges computed); a value in no
  // range (rounding above the last end) goes to the last prize of positive
  // weight. -1 when the gacha has no such prize.
  static int PrizeAt(const GachaMaster& gacha, float value);

  std::shared_ptr<RewardData> DrawReward(GachaMaster& gacha, engine::RandomGenerator& random) const;
};

}  // namespace game
