/*
 * Picks one prize by weight: DrawReward lays out the ranges, draws a value and looks it up, in
 * that order, because PrizeAt reads the ranges written into the gacha.
 */
#include "progression/gacha/GachaDrawer.h"

#include <limits>
#include <sstream>

#include "base/log/DebugLogger.h"

namespace game {

// Weights 1, 1 and 2 give 0 to 25, 25 to 50 and 50 to 100.
void GachaDrawer::CalculateProbabilityRanges(GachaMaster& gacha) {
  double sum = 0;
  for (const GachaRewardMaster& e : gacha.listRewards) sum += e.weight;
  const auto total = static_cast<float>(sum);
  float running = 0;
  for (GachaRewardMaster& e : gacha.listRewards) {
    e.probFrom = running;
    running += e.weight / total * 100.0f;
    e.probTo = running;
  }
}

float GachaDrawer::DrawValue(engine::RandomGenerator& random) {
  const double unit = static_cast<double>(random.NextUInt()) / std::numeric_limits<uint32_t>::max();
  return static_cast<float>(unit * 100.0);
}

int GachaDrawer::PrizeAt(const GachaMaster& gacha, float value) {
  const auto& prizes = gacha.listRewards;
  // Neighbouring ranges share an end, and the earlier prize wins it: with those weights, 25 goes
  // to the first.
  for (size_t i = 0; i < prizes.size(); ++i)
    if (prizes[i].probFrom <= value && value <= prizes[i].probTo) return static_cast<int>(i);
  // The decrement sits in the test so the unsigned index stops at 0; an empty list skips the loop.
  for (size_t i = prizes.size(); i-- > 0;)
    if (prizes[i].weight > 0) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<RewardData> GachaDrawer::DrawReward(GachaMaster& gacha, engine::RandomGenerator& random) const {
  DebugLogger::LogInfo("DRAW GACHA :: " + gacha.id);
  CalculateProbabilityRanges(gacha);
  const float prod = DrawValue(random);
  if (DebugLogger::IsOn()) {
    std::ostringstream line;
    line << "PROB RAND = " << prod;
    DebugLogger::LogInfo(line.str());
  }
  const int won = PrizeAt(gacha, prod);
  // Callers must expect null, both here and when the winning prize has no reward set.
  if (won < 0) return nullptr;
  const auto& reward = gacha.listRewards[static_cast<size_t>(won)].reward;
  DebugLogger::LogInfo("Reward result = " + (reward ? reward->id : std::string()));
  return reward;
}

}  // namespace game
