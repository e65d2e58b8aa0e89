#pragma once
// One line of what a grant gave, waiting for the received-reward popup.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "progression/rewards/RewardData.h"

namespace game {

struct RewardNotice {
  RewardKind kind = RewardKind::GET_COIN;
  std::shared_ptr<engine::Sprite> image;
  std::string message;
  std::string amountText;
  std::string detailText;
};

}  // namespace game
