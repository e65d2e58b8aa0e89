#pragma once
// The best scores posted for one song in one mode, in the backend's order,
// ranked from 1. This device's row is marked and a pinned copy shows while
// it is scrolled out of view; a jump brings it back. Before the load it
// posts the stored best for the song when that was never posted.
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "content/songs/Song.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "online/leaderboards/LeaderboardPlayer.h"
#include "ui/leaderboards/LeaderboardItemController.h"
#include "ui/popups/SomethingWentWrong.h"
#include "ui/profile/PlayerNamePopup.h"

namespace game {

class SongLeaderboardController : public engine::CopyableComponent<SongLeaderboardController, engine::Behaviour>,
                                  public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "SongLeaderboardController"; }

  static inline const GameMode AvailableGameModes[] = {GameMode::FreePlay, GameMode::StoryMode};
  static bool IsAvailableMode(GameMode mode);
  // The song board switch, and a backend to ask.
  static bool IsSongLeaderboardEnable();

  GameMode gameMode = GameMode::FreePlay;
  engine::Ref<engine::Image> background;
  engine::Ref<LeaderboardItemController> leaderboardPlayerPrefab;
  engine::Ref<SomethingWentWrong> somethingWentWrong;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<LeaderboardItemController> myPlayerItem;
  // Asked first while the player has no name; optional.
  engine::Ref<PlayerNamePopup> playerNamePopup;
  std::vector<SongLeaderboardPlayer> players;
  int myPlayerListIndex = -1;
  Song currentSong;

  void Start() override;
  void Show(const Song& song);
  void OnScrollToMyPlayerIndex();
  // The row the jump puts at the top for an own index among `count` rows,
  // of which `inView` show at once (4 on the boards this was laid out for).
  static int JumpTarget(int ownIndex, int count, int inView = 4);

  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  static constexpr float kRowHeight = 150;
  static constexpr const char* kLoadFailed = "Could not load the leaderboard, please try again later!";

 private:
  void FetchLeaderboard();
  void StartLoad();
  engine::Routine LoadLeaderboard();
  void OnLeaderboardLoaded(const std::vector<SongLeaderboardPlayer>& board);
  void OnLeaderboardFailed();
  void UpdateMyPlayerRowVisibility();
};

}  // namespace game
