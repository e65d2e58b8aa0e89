#pragma once
// The free-play screen on a scene of its own: the tab row (all, liked, new)
// with the search field, the song list with its rows, random play, the coin
// balance and the rating row of the last free-play result. The mode hub
// hosts the same screen as a sub-screen through BuildScreen.
#include <functional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/math/Vector.h"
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
  // How wide the list's rows are: the boost bar's buttons span as much.
  static constexpr float kRowWidth = 680;

  static void Register();
  // Builds the screen (inactive until the caller shows it) under parent.
  static FreePlayController* BuildScreen(engine::Transform* parent);
  // The boost bar over the foot of the list, made under the screen; none
  // while no boosts are part of the build.
  static inline std::function<void(engine::Transform* screen)> buildBoostBar;
  // A song row of the screen's look (inactive) whose entry is the component
  // `addEntry` puts on the row: a mode's own list rows.
  static SongUI* BuildSongRow(engine::Transform* parent, const std::string& name,
                              const std::function<SongUI*(engine::GameObject&)>& addEntry);

  // In a wide window the screen of BuildScreen is a WideFrame at least
  // kWideSize units big: the tab strip, the buttons and the balance in a
  // column kWideSide wide on the left, the list on the right; a mode's own
  // parts take their wide places through the frame's Place.
  static constexpr engine::Vector2 kWideSize{1280, 720};
  static constexpr float kWideSide = 560;
  // The dock above the advertising banner holding RANDOM, TOP and the boost bar.
  static constexpr const char* kButtonDock = "FreePlayDock";
  // The list's dock above the banner.
  static constexpr const char* kListDock = "FreePlayListDock";
  // The height a panel over the screen (a mode's chooser) is fitted into there.
  static constexpr float kPanelHeight = 940;

  // A mode played from this screen with rows of its own (the versus list):
  // BuildScreen makes its row with `add` and the setting that shows it for
  // the mode, and lets `addToScreen` add what the rows open (a panel) over
  // the whole screen.
  struct ModeRow {
    GameMode mode = GameMode::FreePlay;
    std::string name;
    std::function<SongUI*(engine::GameObject&)> add;
    std::function<void(engine::Transform* screen)> addToScreen;
    std::function<void(SongUI& row)> dress;  // the mode's own parts on the built row
  };
  // A second row for the same mode replaces the first.
  static void AddModeRow(ModeRow row);
  static inline std::vector<ModeRow> modeRows;
};

}  // namespace game
