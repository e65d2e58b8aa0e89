#pragma once
// A song entry of the shooting mode's list: the core entry with the
// shooting play's scene, its analytics names and its unlock count, which
// honours a count kept under the mode's older key.
#include <string>

#include "ui/selection_screens/SongUI.h"

namespace game {

class ShottingGameSongUI : public SongUI {
 public:
  std::string TypeName() const override { return "ShottingGameSongUI"; }

  static constexpr const char* kOldAdsKeyPrefix = "ads_song_shotting-";

  // The watched advertisements: the larger of the mode's count and the older key's.
  int WatchedAds() const;

  void StartGameWithSong() override;
  void LoadPlayScene() override;
  void ShowUnlockAd() override;
  void OnSongAdRewarded();
  void OnNoSongAd();

 private:
  // One more watched advertisement; true when it unlocked the song.
  bool CountWatchedAd();
};

}  // namespace game
