#pragma once
// One gacha as the designers write it: the item a draw spends, the draw's
// price, the prizes with their weights, the texts and an optional window of
// time. A gacha whose data cannot make a fair draw is never offered
// (`Problem` says why).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/resources/DataAsset.h"
#include "engine/text/DateTime.h"
#include "progression/rewards/RewardData.h"

namespace game {

// The item a gacha consumes; its id keys the player's counter.
struct ItemMaster {
  std::string id;
  std::shared_ptr<engine::Sprite> icon;
};

struct GachaRewardMaster {
  std::string name;
  std::shared_ptr<RewardData> reward;
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> customBgIcon;
  engine::Color customColor = engine::Color::white();
  float weight = 1;
  // Working range in percent, rewritten before every draw.
  float probFrom = 0;
  float probTo = 0;
};

class GachaMaster : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "GachaMaster"; }

  std::string id;
  std::shared_ptr<ItemMaster> itemRequire;
  int numItemPerRound = 5;
  std::string description;
  std::vector<std::string> descriptions;
  std::vector<GachaRewardMaster> listRewards;
  std::string startTime;
  std::string endTime;
  // A popup template of its own; empty for the default one.
  std::string customGachaPopup;

  std::string DescriptionByCurrentLanguage() const;
  // start <= now < end; an empty bound is open. A bound that does not read
  // keeps the gacha closed (Problem reports it).
  bool IsActiveAt(const engine::DateTime& now) const;
  // Why the gacha cannot be offered (no prizes or item, a weight below 0,
  // weights summing to 0 or less, a window that does not read); empty when
  // it can.
  std::string Problem() const;
  // The same against the wheel it would be laid on: under five tiles, or
  // fewer tiles than prizes, leave some prize unreachable.
  std::string ProblemOnWheel(size_t tiles) const;

  static constexpr size_t kMinTiles = 5;
};

}  // namespace game
