#pragma once
// The free-play screen on a scene of its own: the tab row (all, liked, new)
// with the search field, the song list with its rows, random play, the coin
// balance and the rating row of the last free-play result. The mode hub
// hosts the same screen as a sub-screen through BuildScreen.
#include <functional>
#include <string>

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
  // A song row of the screen's look (inactive) whose entry is the component
  // `addEntry` puts on the row: a mode's own list rows.
  static SongUI* BuildSongRow(engine::Transform* parent, const std::string& name,
                              const std::function<SongUI*(engine::GameObject&)>& addEntry);
};

}  // namespace game
