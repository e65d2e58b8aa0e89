#pragma once
// One row of a song list: the song's name, singer and badges with the
// player's state for it in the row's game mode (locked or unlocked, ads
// still needed, coin price, liked, rating), and the like and leaderboard
// actions. The play result screen shows its recommended songs with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/songs/Song.h"
#include "core/play/level/LevelModes.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {
using namespace engine;

class SwapCharacterSelect;

class SongUI : public Behaviour {
 public:
  std::string TypeName() const override { return "SongUI"; }

  // Shown in front of the name of an advertised song.
  static inline const std::string ADS_TAG = "<color=#00FF00>[ADS]</color>";
  // Whether song leaderboards apply in a game mode; none: they do not.
  static inline std::function<bool(GameMode)> songLeaderboardApplies;

  Ref<Text> indexTxt, songNameTxt, singerTxt;
  Ref<TabHeader> favoriteStar;  // selected while the song is liked
  Ref<GameObject> unlockGroup, unlockButton, iconLock;
  Ref<Text> numAdsRemainText;
  Ref<Image> mainBackground;
  Ref<Image> tabHeader;                // optional
  std::vector<Color> backgroundColor;  // [0] locked tint, [1] unlocked tint
  Ref<GameObject> unlockByCoinObject;
  Ref<Text> numCoinNeedText;
  Ref<GameObject> songOption;                    // optional
  Ref<SwapCharacterSelect> swapCharacterSelect;  // optional: play the song as the opponent
  std::string songID;
  int totalNumAdsToUnlock = 0;
  std::shared_ptr<Song> song;
  GameMode gameMode = GameMode::FreePlay;
  Ref<Button> songLeaderboardButton;                   // optional
  Ref<GameObject> songLeaderBoardIcon;                 // optional
  Ref<GameObject> gNewIcon;                            // optional
  Ref<GameObject> btnPreviewMusic;                     // optional
  Ref<Image> ratingImage;                              // optional
  std::vector<std::shared_ptr<Sprite>> ratingSprites;  // one per rating value
  int numAdsRemaining = 0;
  bool isUnlocked = false;

  // Fills the row; the owner sets gameMode first. highScoreStars is the
  // owner's and not shown by the row itself.
  virtual void SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
                       bool isLiked, bool unlocked, int totalAdsToUnlock);
  void updateSongStatus(bool unlocked, int adsRemaining);
  // Just before the row starts its song: the play takes the row's swap choice.
  void CopySwapChoiceToLevel() const;
  void SetRating(int rating);
  // Wires the leaderboard button to call back with the row's song.
  void AllowSongLeaderboard(std::function<void(std::shared_ptr<Song>)> onClicked);

  void OnClickLikeSong();
  void OnClickDislikeSong();
  // The row's option button: the song option panel of the scene, when there is one.
  void OnClickSongOption();
  void toggleLikeSong() { ToggleLikeSongForMode(gameMode); }
  virtual void ToggleLikeSongForMode(GameMode mode);
};

}  // namespace game
