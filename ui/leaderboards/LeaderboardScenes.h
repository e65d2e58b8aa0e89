#pragma once
// The leaderboard screens built in code: the ranking scene (the game-mode
// boards with their mode tabs, and the song boards), the song board panel
// that the song lists and the result screen open over their own scene, and
// the row they share. Install() registers the scene and fills the game's
// leaderboard services.
#include "content/songs/Song.h"
#include "engine/objects/GameObject.h"
#include "ui/leaderboards/SongLeaderboardController.h"

namespace game {

struct LeaderboardScenes {
  static constexpr const char* kSongBoardName = "SongBoard";

  static void Install();
  // The song board panel under `area`, hidden.
  static SongLeaderboardController* BuildSongBoard(engine::Transform* area);
  // Opens the song board over the active scene (built there on first use).
  static void OpenSongBoard(const Song& song);
};

}  // namespace game
