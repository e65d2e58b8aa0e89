#pragma once
// A song row of the hop mode's free-play list: the play goes to the hop
// scene, and each unlock advertisement watched plays the song once.
#include <string>

#include "ui/selection_screens/SongUI.h"

namespace game {

class BouncewaySongUI : public SongUI {
 public:
  std::string TypeName() const override { return "BouncewaySongUI"; }
  static constexpr const char* kRowName = "BouncewaySongRow";

  void StartGameWithSong() override;
  void LoadPlayScene() override;

 protected:
  std::string WatchAdsEventPrefix() const override { return "BouncewayFreePlay:WatchAds:"; }
};

}  // namespace game
