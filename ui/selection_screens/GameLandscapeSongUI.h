#pragma once
// A song entry of the sideways free-play list: play opens the tap-area
// layout chooser first, and the chooser's play starts the song sideways,
// rising or falling by the direction its hidden selector holds.
#include <string>

#include "ui/selection_screens/SongUI.h"

namespace game {

class GameLandscapeSongUI : public SongUI {
 public:
  std::string TypeName() const override { return "GameLandscapeSongUI"; }

  // The row as every list fills it, its note-direction selector hidden.
  void SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
               bool isLiked, bool unlocked, int totalAdsToUnlock) override;
  // Opens the layout chooser for this song in place of the play.
  void StartGameWithSong() override;
  // A song fetched first: the loading screen goes, as only the chooser opens.
  bool EndsLoadingAfterPrepare() override { return true; }
  // The chooser's play: the sideways play of this song.
  virtual void StartPlaySong();
  // The mode the entry's note direction plays.
  GameMode PlayedMode() const;
};

}  // namespace game
