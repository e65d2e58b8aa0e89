#pragma once
// A player's figures read from that player's profile rows: total points,
// the best points on one song with its name, and the most played song.
// "???" stands for a figure the rows do not give.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/PlayerInfoRecords.h"

namespace game {

class PlayerStatisticsUI : public engine::CopyableComponent<PlayerStatisticsUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PlayerStatisticsUI"; }

  engine::Ref<engine::Text> playerNameTxt;
  engine::Ref<engine::Image> playerAvatarImg;
  engine::Ref<engine::Text> totalPPTxt;
  engine::Ref<engine::Text> maxPPOfSongTxt;
  engine::Ref<engine::Text> favoriteSongTxt;

  static constexpr const char* kPlaceholder = "???";

  void Open(const std::string& playerId, const std::string& playerName, std::shared_ptr<engine::Sprite> avatar);
  void LoadPlayerInfo(const std::string& playerId);
  void OnPlayerInfoLoaded(const GetPlayerInfoResponse& response);
  void OnPlayerInfoFailed();
  const std::string& ShownPlayerId() const { return shownPlayerId; }

 private:
  void ShowPlaceholders();
  void ShowStatistics(const PlayerStatisticsSummary& summary);
  std::string shownPlayerId;
};

}  // namespace game
