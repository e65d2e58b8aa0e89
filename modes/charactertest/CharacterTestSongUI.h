#pragma once
// The song rows of the character test lists. The first test's rows belong to
// one character: a song is unlocked for that character alone. The second
// test's rows belong to its mode and always play the hard chart.
#include "content/resources/CharacterConfig.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

class CharacterTestSongUI : public SongUI {
 public:
  std::string TypeName() const override { return "CharacterTestSongUI"; }

  CharacterData testCharacter;
  void SetCurrentCharacter(const CharacterData& character) { testCharacter = character; }

  // Remaining, unlocked and total are the row's own, per character.
  void SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
               bool isLiked, bool unlocked, int totalAdsToUnlock) override;
  void StartGameWithSong() override;
  void ShowUnlockAd() override;
  void LoadPlayScene() override;

  // One more advertisement watched for this character and song; the last
  // one needed unlocks it. Either way the song is played.
  void OnUnlockAdWatched(bool autoPlay);
};

class CharacterTestSongUIV2 : public SongUI {
 public:
  std::string TypeName() const override { return "CharacterTestSongUIV2"; }

  void SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
               bool isLiked, bool unlocked, int totalAdsToUnlock) override;
  void StartGameWithSong() override;
  void LoadPlayScene() override;
  // The second test reports its watched adverts under the shooting list's name.
  std::string WatchAdsEventPrefix() const override { return "ShottingGameFreePlay:WatchAds:"; }
};

}  // namespace game
