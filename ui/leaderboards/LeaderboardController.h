#pragma once
// A game mode's leaderboard screen: the mode's entries from its leaderboard
// provider, ranked from 1; for the story mode it then offers the stored
// best story score, which shows the board again when it goes through.
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "online/leaderboards/LeaderboardProvider.h"
#include "ui/leaderboards/LeaderboardItemController.h"
#include "ui/popups/SomethingWentWrong.h"
#include "ui/profile/PlayerNamePopup.h"

namespace game {

class LeaderboardController : public engine::CopyableComponent<LeaderboardController, engine::Behaviour>,
                              public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "LeaderboardController"; }

  static constexpr engine::Color kDefaultBackground{0.09f, 0.05f, 0.18f, 1};
  // The last button's choice, which the next board opens with; kept by the
  // run (GameRun): StoryMode on the default backdrop until one is pressed.
  struct Choice {
    GameMode gameMode = GameMode::StoryMode;
    engine::Color background = kDefaultBackground;
  };
  static Choice& Chosen();

  // The mode shown: the choice at start, or the one ShowMode switched to.
  GameMode gameMode = GameMode::StoryMode;

  engine::Ref<engine::Image> background;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<LeaderboardItemController> leaderboardPlayerPrefab;
  engine::Ref<SomethingWentWrong> somethingWentWrong;
  engine::Ref<engine::Text> title;
  // Asked first while the player has no name; optional.
  engine::Ref<PlayerNamePopup> playerNamePopup;
  LeaderboardPlayers players;

  void Start() override;
  // Shows another mode's board (the screen's mode tabs).
  void ShowMode(GameMode mode);
  void OnBackButtonClicked();

  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  static constexpr const char* kLoadFailed = "Could not load the leaderboard, please try again later!";

 private:
  void FetchLeaderboard();
  engine::Routine LoadLeaderboard();
  void OnLeaderboardLoaded(const LeaderboardPlayers& entries);
  void OnLeaderboardFailed();
};

// The button that opens a mode's leaderboard scene: shown only while
// backend calls are on; the first press sets the mode and colour, reports
// the click and changes the scene (with the usual advert after enough plays).
class LeaderboardButtonController : public engine::CopyableComponent<LeaderboardButtonController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LeaderboardButtonController"; }

  engine::Color leaderboardBackgroundColor = LeaderboardController::kDefaultBackground;
  GameMode gameMode = GameMode::StoryMode;
  bool isLoading = false;
  float delayBeforeLoading = 0;

  void Start() override;
  void OnClicked();

 private:
  engine::Routine OpenScene(std::string scene);
};

}  // namespace game
