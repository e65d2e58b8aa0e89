#pragma once
// One row of a song list: the song's name, singer and badges with the
// player's state for it in the row's game mode (locked or unlocked, ads
// still needed, coin price, liked, rating), the like and leaderboard
// actions, and the ways out of the list: play, unlock by rewarded ads or
// coins, download ahead, an advertised song's store page. The play result
// screen shows its recommended songs with it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {

class Song;

using namespace engine;

class DownloadButtonUI;
class HighScore;
class ListSongController;
class NumberSprite;
class SelectGameNoteDirection;
class SelectMode;
class SwapCharacterSelect;

class SongUI : public RecycledCellView {
 public:
  // Made, copied and torn down out of line: many batches add or copy one.
  SongUI();
  SongUI(const SongUI&);
  ~SongUI() override;
  std::string TypeName() const override { return "SongUI"; }

  // Shown in front of the name of an advertised song.
  static inline const std::string ADS_TAG = "<color=#00FF00>[ADS]</color>";
  // Whether song leaderboards apply in a game mode; none: they do not.
  static inline std::function<bool(GameMode)> songLeaderboardApplies;

  Ref<Text> indexTxt, songNameTxt, singerTxt;
  // Set by a row whose name and singer boxes are fixed when it is built: a
  // name too wide for its box is set smaller, down to these sizes, then cut short.
  bool fitsNamesToBoxes = false;
  static constexpr int kSmallestName = 22, kSmallestSinger = 18;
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
  Ref<Image> animRatingImage;                              // the badge copy that flies in
  std::vector<std::shared_ptr<AudioClip>> ratingSoundIn;   // per rating value
  std::vector<std::shared_ptr<AudioClip>> ratingSoundOut;  // per rating value
  Ref<ListSongController> listSongController;              // the owning list; may be absent
  Ref<DownloadButtonUI> downloadButton;                    // optional
  Ref<SelectMode> selectMode;                              // optional; read when a play starts
  Ref<SelectGameNoteDirection> selectGameNoteDirection;    // optional; filled with the row
  Ref<HighScore> highScore;  // optional; else the row's "UnlockGroup/Highscore" label, found on first fill
  // Optional, in digit pictures: the song's week, its difficulty (a tenth of
  // its most points) and its tempo; the last two hidden without a value.
  Ref<NumberSprite> numberSpriteWeek, numberSpriteDifficulty, numberSpriteBPM;
  bool isSwapCharacter = false;
  // Raised by the play-button feedback, the ads unlock and a payable coin unlock.
  std::function<void()> onClickSong;

  // Fills the row; the owner sets gameMode first. highScoreStars is the
  // owner's and not shown by the row itself.
  virtual void SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars, int adsRemaining,
                       bool isLiked, bool unlocked, int totalAdsToUnlock);
  void updateSongStatus(bool unlocked, int adsRemaining);
  // The download button while the song is not on the device, its dot while
  // the song's download is queued or running.
  void ShowDownloadState();
  void Update() override;
  // Just before the row starts its song: the play takes the row's swap choice.
  void CopySwapChoiceToLevel() const;
  // Re-fills the row from its last values, the liked state read again.
  void RefreshCellView() override;
  void SetRating(int rating);
  // Flies the new badge in, shakes the row, then calls back.
  void DisplayRatingAnimation(std::function<void()> callback, int rating);
  // Wires the leaderboard button to call back with the row's song.
  void AllowSongLeaderboard(std::function<void(std::shared_ptr<Song>)> onClicked);

  void OnClickLikeSong();
  void OnClickDislikeSong();
  // The row's option button: the song option panel of the scene, when there is one.
  void OnClickSongOption();
  void toggleLikeSong() { ToggleLikeSongForMode(gameMode); }
  virtual void ToggleLikeSongForMode(GameMode mode);
  void OnBtnPlayClick();
  // The song's play options, in the screen's option panel when it has one.
  void OnClickCustomSongOptionPopup();
  void ShowLeaderBoard() {}
  // Plays the song's preview on the music player (an interstitial may come first).
  void OnClickPreviewSong();

  // ---- leaving the list ----
  void Play();
  void viewAdsToUnlock();
  void OnClickUnlockByCoin();
  void DownloadSong();
  void WatchAdToDownload();
  virtual void StartDownloadSong();
  void TryPlaySong();
  virtual void StartGameWithSong();
  Routine EnterPlaySceneRoutine();
  virtual void LoadPlayScene();
  Routine LoadSceneRoutine(std::string scene);
  // Makes the song's chart ready (download with an interstitial beside it),
  // then runs callback; a failure shows the download-failed popup instead.
  Routine PrepareSongRoutine(std::function<void()> callback);
  virtual bool EndsLoadingAfterPrepare() { return false; }
  virtual void ShowUnlockAd();
  void OnUnlockAdRewarded();
  void OnSongPrepared();
  void OpenAdvertisedSongLink() {
    if (song) OpenAdvertisedSongLink(*song);
  }
  // Opens the store page of an advertised song: its own address, else the
  // first of its week's advertised songs that has one, else the default.
  static void OpenAdvertisedSongLink(const Song& advertised);

 protected:
  // Starts the level with the row's song and reports it under the prefix.
  void StartPlay(const std::string& eventPrefix);
  // The analytics event of a watched unlock advertisement, before the song id.
  virtual std::string WatchAdsEventPrefix() const { return "FreePlay:WatchAds:"; }

 private:
  int nameSize_ = 0, singerSize_ = 0;  // the labels' own type sizes, taken at the first fill
  bool showsDownload_ = false;         // the dot is up: the row looks each frame for the download's end
  void CountUnlockAd(bool autoPlay);
  void ChargeCoinUnlock(int coinNeed);
};

}  // namespace game
