#pragma once
// A song of the versus list: opening it opens the character panel, where
// the players pick their sides; the panel's play button starts the play.
#include "ui/selection_screens/SongUI.h"

namespace game {

class TwoDrummelSongUI : public SongUI {
 public:
  std::string TypeName() const override { return "TwoDrummelSongUI"; }

  void SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
               bool isLiked, bool unlocked, int totalAdsToUnlock) override;
  // Opens the character panel in place of the play.
  void StartGameWithSong() override;
  // A song fetched first: the loading screen goes, as only the panel opens.
  bool EndsLoadingAfterPrepare() override { return true; }
  // The panel's play button.
  void StartPlaySong();
  std::string WatchAdsEventPrefix() const override { return "TwoDrummelFreePlay:WatchAds:"; }
};

}  // namespace game
