#pragma once
// The total points ranking: places 1 to 3 on a podium, from 4 on in a
// recycling list with the window around the player's own place after it,
// and the own row pinned while it is out of view. The stored copy shows at
// once; every showing fetches a fresh board, which replaces both.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RecycledList.h"
#include "online/leaderboards/PPLeaderboardRecords.h"
#include "ui/leaderboards/PlayerPPRankingItemUI.h"
#include "ui/profile/PlayerNamePopup.h"

namespace game {

class SongPPRankingController;

class PlayerPPRankingController : public engine::CopyableComponent<PlayerPPRankingController, engine::Behaviour>,
                                  public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "PlayerPPRankingController"; }

  engine::Ref<PlayerPPRankingItemUI> playerPPRankingItemPrefab;
  engine::Ref<PlayerPPRankingItemUI> playerPPRankingItemTop1;
  engine::Ref<PlayerPPRankingItemUI> playerPPRankingItemTop2;
  engine::Ref<PlayerPPRankingItemUI> playerPPRankingItemTop3;
  engine::Ref<PlayerPPRankingItemUI> myPlayerPPRankingItem;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<SongPPRankingController> songPPRankingController;
  engine::Ref<engine::GameObject> setNameBtn;
  // The ranking scene's name popup; none: no popup to show.
  engine::Ref<PlayerNamePopup> playerNamePopup;
  // Posts this device's profile figures that grew since their last post, so
  // its statistics show its latest plays; none: nothing posted.
  static inline std::function<void()> postOwnProfileRows;
  std::vector<LeaderboardPlayerPP> boardPlayers;
  std::vector<LeaderboardPlayerPP> listPlayers;
  bool hasMyPlayerRow = false;
  int myPlayerListIndex = -1;

  void OnEnable() override;
  void Start() override;
  // Shows the name popup (every showing does while the player has no name);
  // its close re-applies the stored copy under the name saved.
  void AskName();

  void LoadPPRankingData();
  void LoadCachedPPRanking();
  void OnScrollToMyPlayerIndex();
  void OnClickHelp();
  void OnTotalPPLeaderboardLoaded(const GetTotalPPLeaderboardResponse& response);
  void OnTotalPPLeaderboardFailed();
  // The name popup calls it when it closes.
  void OnPlayerNamePopupClosed();
  void UpdateMyPlayerRowVisibility();

  // The board and its client can be asked (the points switches and a
  // configured backend).
  static bool CanLoad();
  // Only an https address opens.
  static bool IsHelpUrlSafe(const std::string& url);

  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  static constexpr float kRowHeight = 200;
  // Under the podium the list shows three whole rows; the jump keeps the last in reach.
  static constexpr int kRowsInView = 3;

 private:
  void Apply(const GetTotalPPLeaderboardResponse& board, bool fetched);
};

}  // namespace game
