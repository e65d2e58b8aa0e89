#pragma once
// One player's points per song, best first as the backend keeps them, each
// row with the weight its place gives it in the player's total. The stored
// copy of that player's list shows at once, then the fetched one.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/PPLeaderboardRecords.h"
#include "ui/leaderboards/SongPPRankingItemUI.h"

namespace game {

class PlayerPPRankingController;
class PlayerStatisticsUI;

class SongPPRankingController : public engine::CopyableComponent<SongPPRankingController, engine::Behaviour>,
                                public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "SongPPRankingController"; }

  engine::Ref<SongPPRankingItemUI> songPPRankingItemPrefab;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<engine::Text> playerNameTxt;
  engine::Ref<PlayerPPRankingController> playerPPRankingController;
  engine::Ref<PlayerStatisticsUI> playerStatisticsUI;
  engine::Ref<engine::GameObject> playerStatisticsBtn;
  std::vector<LeaderboardSongPP> listSongPP;
  std::string shownPlayerId;
  std::shared_ptr<engine::Sprite> shownAvatar;

  void Start() override;
  void Open(const std::string& key, const std::string& name, std::shared_ptr<engine::Sprite> avatar);
  void LoadSongPPRankingData(const std::string& key);
  void LoadCachedSongPPRanking(const std::string& key);
  void OnSongPPLeaderboardLoaded(const std::string& key, const GetPlayerPPLeaderboardResponse& response);
  void OpenPlayerStatisticsScreen();
  static void FillSongNames(std::vector<LeaderboardSongPP>& list);
  // The weight of the row at `index`: 100, 5 less for each row after.
  static int RowWeight(int index);

  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  static constexpr float kRowHeight = 200;

 private:
  void ApplyList(const std::vector<LeaderboardSongPP>& board);
};

}  // namespace game
