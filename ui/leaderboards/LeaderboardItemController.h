#pragma once
// One row of a leaderboard: rank, name, score and avatar; this device's own
// row is green, every other white (set both ways, rows are reused).
#include <functional>
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/LeaderboardPlayer.h"

namespace game {

class LeaderboardItemController
    : public engine::CopyableComponent<LeaderboardItemController, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "LeaderboardItemController"; }

  engine::Ref<engine::Text> txtPlayerName;
  engine::Ref<engine::Text> txtOrder;
  engine::Ref<engine::Text> textPlayerScore;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> avatar;
  // Shown on this device's own row only (the "YOU" mark); optional.
  engine::Ref<engine::GameObject> ownMark;

  void Show(const LeaderboardPlayer& player, int order);
  void OnAvatarIconLoaded(std::shared_ptr<engine::Sprite> picture);

  // The avatar pictures by id (the player profile's lookup); none: no
  // pictures, the avatar stays empty.
  using AvatarLookup =
      std::function<void(const std::string& avatarId, std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded)>;
  static inline AvatarLookup avatarLookup;

  static constexpr engine::Color kOwnRow{0, 1, 0, 1};
  static constexpr engine::Color kOtherRow{1, 1, 1, 1};
};

}  // namespace game
