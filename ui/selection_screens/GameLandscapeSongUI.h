#pragma once
// A song entry of the landscape free-play list: its play request goes
// through the tap-area layout chooser, which then starts the song.
#include <string>

#include "ui/selection_screens/SongUI.h"

namespace game {

class GameLandscapeSongUI : public SongUI {
 public:
  std::string TypeName() const override { return "GameLandscapeSongUI"; }
  // Opens the layout chooser for this song.
  void OnClickPlay();
  // Starts the landscape play of this song with the level controller's layout.
  virtual void StartPlaySong();
};

}  // namespace game
