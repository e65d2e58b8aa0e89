#pragma once
// The leaderboard screens built in code: the ranking scene (the game-mode
// boards with their mode tabs, and the song boards), the song board panel
// that the song lists and the result screen open over their own scene, and
// the row they share. Install() registers the scene and fills the game's
// leaderboard services.
#include <functional>
#include <string>
#include "content/songs/Song.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "ui/leaderboards/SongLeaderboardController.h"

namespace game {

struct LeaderboardScenes {
  static constexpr const char* kSongBoardName = "SongBoard";
  static inline const engine::Color kBoardBackdrop{0.09f, 0.05f, 0.18f, 1};

  // A button or a label placed from the top centre of `parent`.
  static engine::GameObject* BoardButton(engine::Transform* parent, const std::string& name, const std::string& label,
                                         engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                         std::function<void()> handler, bool translated = true, int fontSize = 28);
  static engine::Text* BoardLabel(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                                  engine::Vector2 position, engine::Vector2 box,
                                  engine::Color color = engine::Color::white(), bool translated = true);
  // A vertical scroll list ("Board", its rows under "Content") `size` big at `top`.
  static engine::RecycledList* BoardList(engine::Transform* parent, float top, engine::Vector2 size);

  static void Install();
  // The song board panel under `area`, hidden.
  static SongLeaderboardController* BuildSongBoard(engine::Transform* area);
  // Opens the song board over the active scene (built there on first use).
  static void OpenSongBoard(const Song& song);
};

}  // namespace game
