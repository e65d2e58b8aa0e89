#pragma once
// The result panel: win/lose title, score with the new-best badge, song
// title, coin reward, a counting clear percentage ending on the rating
// decoration and its music, and the judgement block revealed line by line.
// It also lays out and handles the navigation buttons: home, next, replay,
// practice replay, and unlocking a locked song by ads or coins.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

class Song;

using namespace engine;

class LevelController;

class KezGameResult : public Behaviour {
 public:
  // Seconds between two revealed lines.
  static constexpr float REVEAL_STEP = 0.535f;
  // The dock whose bottom follows the advertising banner: the buttons, the
  // songs' list and what stands over the buttons (a strip, the rating prompt).
  static constexpr const char* kBannerDockName = "ResultDock";
  // Canvas units the wide window's left column needs from the top, down to
  // the coin panel's foot: a banner that leaves less scales the column down.
  static constexpr float kWideColumnHeight = 660;
  // ... and across, with the songs' list and the buttons beside it at the
  // right: a window narrower than 16:9 scales the column down to keep clear of them.
  static constexpr float kWideColumnWidth = 720;
  static constexpr float kWideSongsWidth = 560;
  // Where the songs' list and the buttons stand across a wide window: their middle, from its right edge.
  static constexpr float kWideSongsX = -280;
  // Where the rating prompt stands over the dock's foot, and how high, in
  // canvas units of the 720 x 1280 layout.
  static constexpr float kPromptFoot = 176;
  static constexpr float kPromptHeight = 240;
  // How high over the dock's foot what stands on the buttons (the rating
  // prompt, announcements) may reach in a dock that high: as high as the
  // prompt, and under the songs' top when tall, under the corner buttons
  // when wide, however little room a banner leaves.
  static float DockBandTop(float dockHeight, bool wide) {
    const float cornerFoot = wide ? 100.0f : TallSongsTop(TallColumnScale(dockHeight));
    return std::min(kPromptFoot + kPromptHeight, dockHeight - cornerFoot);
  }
  // A tall window's upper part (title down to the songs' heading), the
  // heading, and the least room left over the buttons for announcements or
  // a row of songs: a dock shorter than all (a window near square, under a
  // banner) draws the upper part smaller, never below kTallLeastScale.
  static constexpr float kTallColumnHeight = 616;
  static constexpr float kTallHeadingHeight = 36;
  static constexpr float kTallButtonsFoot = 164;
  static constexpr float kTallBandLeast = 140;
  static constexpr float kTallLeastScale = 0.7f;
  static float TallColumnScale(float dockHeight) {
    const float k = (dockHeight - kTallButtonsFoot - kTallBandLeast - kTallHeadingHeight) / kTallColumnHeight;
    return std::clamp(k, kTallLeastScale, 1.0f);
  }
  // Where the songs' list starts from the top, the upper part drawn k as large.
  static float TallSongsTop(float k) { return kTallColumnHeight * k + kTallHeadingHeight; }

  // The level of the play shown, handed in by the result scene's wiring; none: no level.
  Ref<LevelController> playLevel;
  Ref<Text> txtResult;
  Ref<Text> txtScore;     // optional
  Ref<Text> txtSongName;  // optional
  bool isResultShown = false;
  Ref<GameObject> btnHome, btnNext, btnUnlockAndNext, btnReplay, btnUnlockAndReplay, btnUnlockByCoinAndNext;
  Ref<Text> txtNumAdsRemainCurrentSong, txtNumAdsRemainNextSong, txtNumCoinNeedNextSong;
  Ref<Text> gameResultText;        // optional
  Ref<GameObject> coinRewardInfo;  // optional
  Ref<Transform> container;
  Ref<SongUI> songPrefab, landscapeSongPrefab, shootingSongPrefab;
  bool isRecommendListBuilt = false;
  Ref<GameObject> buttonLeaderboard;    // optional
  Ref<GameObject> buttonLeaderboardPP;  // optional
  Ref<GameObject> ppRankingPanel;       // optional; opened by buttonLeaderboardPP
  Ref<GameObject> btnReplayPractice;    // optional
  Ref<GameObject> gNewHighScore;
  Ref<GameObject> groupLose, groupWin;                                             // optional
  Ref<GameObject> groupPerfect, groupExcellent, groupGreat, groupGood, groupShit;  // optional
  std::shared_ptr<AudioClip> bgmNormal, bgmPerfect, bgmShit;                       // optional
  // The counting clear percentage (optional) and how long it counts.
  Ref<Text> accuracyNumberRunning;
  float accuracyTimeRun = 1.0f;
  std::string accuracyPrefix;

  // Where announcements over the result (the achievements a play collected)
  // stand, clear of its numbers, its songs and its buttons; set by its
  // looks. Shown while cards stand in it, which the songs' list makes room for.
  Ref<RectTransform> announcementArea;

  // The rows made under container, in list order.
  std::vector<Ref<SongUI>> recommendedRows;

  // Made, copied and torn down out of line: many batches add or copy one.
  KezGameResult();
  KezGameResult(const KezGameResult&);
  ~KezGameResult() override;

  void OnEnable() override;
  void Start() override;

  virtual void SetupButtons();
  virtual void OnClickButtonUnlockByCoinAndNext();
  virtual void OnClickBtnUnlockAndNext();
  virtual void OnClickBtnNext();
  // Title, score, song name, badges, then the result text.
  virtual Routine RevealResult();
  // The result text revealed line by line; sets isResultShown at its end.
  virtual Routine ShowResultText();
  // How wide the result text's box is, in the layout's canvas units: the
  // judgement table's, clear of the clear counter at its right.
  static constexpr float kJudgementTableWidth = 380;
  virtual float ResultTextWidth() const { return kJudgementTableWidth; }
  // Its type size, in the same units: larger in a wide window, whose left
  // column draws the layout's units smaller than a tall window its width.
  virtual int ResultTextSize(bool wide) const { return wide ? 27 : 24; }
  virtual void OnClickBtnReplay();
  virtual void OnClickBtnReplayPractice();
  void OnClickBtnHome();
  void OnClickBtnUnlockAndReplay();

  void ShowRatingGroup();
  // Whether the finished play was given a rating (not a practice or a bot's play).
  static bool PlayRated();
  void OnAccuracyCountFinished();
  void ShowRecommendedSongs(const std::shared_ptr<Song>& song);
  void OnClickButtonLeaderboard();
  void OnClickButtonLeaderboardPP();
  // A recommended row's leaderboard button: the song leaderboard of its song.
  void OnRecommendedSongLeaderboard(const std::shared_ptr<Song>& song);

  // The clear counter's closing punch: it swells by up to this much of its size.
  static constexpr float kCountPunch = 1.1f;

  // The judgement block's English template.
  static const std::string RESULT_FORMAT;
  // "<color=#0A09AB>000..</color>score", ten characters in all.
  static std::string ScoreText(int score);
  // Whether the stored time of the last rating prompt lets a new one be asked now.
  static bool RatePromptDue(const std::string& storedTime, const DateTime& now);

 private:
  LevelController* Level() const { return playLevel.get(); }
  GameMode Mode() const;
  std::shared_ptr<Song> CurrentSong() const;
  std::shared_ptr<Song> NextSong() const;
  void UnlockNextSongByCoin();
  void UnlockNextSongByAd();
  void OnNextSongAdRewarded();
  void UnlockCurrentSongByAd();
  void OnCurrentSongAdRewarded();
  void OnAdUnavailable();
  void StartReplay();
  Routine AccuracyCount(float target);
  // Passes the new-version notice, then runs action.
  void Gate(const std::shared_ptr<Song>& song, std::function<void()> action);
  // Counts a watched ad for song and unlocks it when paid.
  void CountWatchedAd(const std::shared_ptr<Song>& song);
  // The next-song rule: next, or the unlock buttons with their counters.
  void NextSongButtons();

  std::shared_ptr<Song> adSong_;
  // One move to another song or replay per screen: taps after the first are ignored.
  bool moveStarted_ = false;
};

// Ad price and ads remaining of a song in the current mode.
int SongAdPrice(const Song& song);
int SongAdsRemaining(const Song& song, GameMode mode);

}  // namespace game
