#pragma once
// The lucky items of one type in a play: whether an attempt makes one (a
// lifetime limit and a percent chance) and the pool of item objects, made
// under the controller's object and reused once idle.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/rewards/LuckyItem.h"

namespace game {

class LuckyItemController : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "LuckyItemController"; }

  LuckyItemInfo itemInfo;
  std::vector<engine::Ref<LuckyItem>> luckyItems;
  int numberItemGenerated = 0;

  LuckyItemType ItemType() const { return itemInfo.type; }
  const std::vector<engine::Ref<LuckyItem>>& AllLuckyItems() const { return luckyItems; }
  virtual int GetProbabilityActive() const { return itemInfo.probabilityActive; }
  // No draw once the limit is reached.
  bool CanGenerateItem();
  void GenerateItem();
  std::vector<LuckyItem*> GetLuckyItemActivating() const;
  LuckyItem* GetFreeItem() const;
};

}  // namespace game
