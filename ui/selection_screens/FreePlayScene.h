#pragma once
// The free-play screen on a scene of its own: the tab row (all, liked, new)
// with the search field, the song list with its rows, random play, the coin
// balance and the rating row of the last free-play result. The mode hub
// hosts the same screen as a sub-screen through BuildScreen.
#include <functional>
#include <string>
#include <vector>

#include "core/play/level/LevelModes.h"
#include "engine/objects/GameObject.h"

namespace game {

class FreePlayController;
class SongUI;

class FreePlayScene {
 public:
  static constexpr const char* kSceneName = "FreePlay";
  // Where the content tool writes the row pictures, under assets/.
  static constexpr const char* kSongRowPicture = "ui/freeplay/song-row";
  static constexpr const char* kNoticeRowPicture = "ui/freeplay/notice-row";

  static void Register();
  // Builds the screen (inactive until the caller shows it) under parent.
  static FreePlayController* BuildScreen(engine::Transform* parent);

  // A mode's own row class: `add` puts it on the new row, which gets the
  // free-play row's parts; `addToScreen` adds what the rows open (a panel)
  // to the screen. The mode's list then shows these rows.
  using RowComponent = std::function<SongUI*(engine::GameObject&)>;
  struct ModeRow {
    GameMode mode = GameMode::FreePlay;
    std::string name;
    RowComponent add;
    std::function<void(engine::Transform* screen)> addToScreen;
  };
  // A second row for the same mode replaces the first.
  static void AddModeRow(ModeRow row);
  static inline std::vector<ModeRow> modeRows;
};

}  // namespace game
