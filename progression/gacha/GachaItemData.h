#pragma once
// Gacha items a play granted: which item and how many.
#include <memory>
#include <utility>

#include "progression/gacha/GachaMaster.h"

namespace game {

struct GachaItemData {
  GachaItemData(std::shared_ptr<ItemMaster> item, int count) : itemMaster(std::move(item)), num(count) {}
  std::shared_ptr<ItemMaster> itemMaster;
  int num = 0;
};

}  // namespace game
