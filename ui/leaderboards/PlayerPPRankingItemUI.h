#pragma once
// One row of the total points ranking: rank, name, avatar and total points;
// this device's own row is yellow with its highlight (both set every time,
// rows are reused). A press opens that player's per-song points.
#include <memory>
#include <optional>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/PPLeaderboardRecords.h"

namespace game {

class PlayerPPRankingController;

class PlayerPPRankingItemUI : public engine::CopyableComponent<PlayerPPRankingItemUI, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "PlayerPPRankingItemUI"; }

  engine::Ref<engine::Image> containerImg;  // optional
  engine::Ref<engine::Image> avatarImg;
  engine::Ref<engine::Text> rankingIndexTxt;  // optional
  engine::Ref<engine::Text> playerNameTxt;
  engine::Ref<engine::Text> ppTxt;
  engine::Ref<engine::GameObject> highlightObj;  // optional
  engine::Ref<PlayerPPRankingController> playerPPRankingController;
  std::optional<std::string> shownPlayerId;
  std::string shownPlayerName;

  void SetInfo(const LeaderboardPlayerPP& entry, int rank, PlayerPPRankingController* owner);
  void OnClick();
  void OnAvatarIconLoaded(std::shared_ptr<engine::Sprite> picture);

  static constexpr engine::Color kOwnRow{1, 0.8901961f, 0, 1};
  static constexpr engine::Color kOtherRow{1, 1, 1, 1};
  // A float in its shortest general form: 1234, 1234.5.
  static std::string FormatPoints(float value);
};

}  // namespace game
