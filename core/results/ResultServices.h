#pragma once
// What the result scene asks of the rest of the game: advertising, the
// loading screens, music and effects, the activity queue of achievements
// and challenges, leaderboards, the device's store review and toasts,
// analytics, the new-version notice and the text translator. The ads, the
// activity queue and the boards are interfaces the game's wiring fills
// (AdsInstall, AchievementInstall, LeaderboardScenes::Install); one left
// empty logs an error naming it and answers "nothing shown", "none". Music
// and effects default to the game's audio manager, the loading screens,
// toasts and orientation to the game's own.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/config/LevelModes.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"

namespace game {

class MatchRecorder;
class Song;

class IResultAds {
 public:
  virtual ~IResultAds() = default;
  // A full-screen ad; onDone(false) at once when none was shown, onDone(true)
  // when the shown one closes.
  virtual void ShowAdsAndLoading(bool mainPlacement, std::function<void(bool shown)> onDone) = 0;
  // A rewarded video: onRewarded after the reward, onFailed when none is available.
  virtual void ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed, bool hideLoading) = 0;
  // Keeps app-open ads from following the result at once.
  virtual void HoldAppOpenAds() = 0;
  // Shows the cross-promotion banner with this id.
  virtual void ShowBanner(const std::string& id) = 0;
};

// The full loading screen and the small loading icon. Default: the game's
// loading screen and icon cover.
class IResultLoading {
 public:
  virtual ~IResultLoading() = default;
  virtual void StartLoading() = 0;
  virtual void EndLoading() = 0;
  virtual void StartLoadingIcon() = 0;
  virtual void EndLoadingIcon() = 0;
  // The icon's animTime: how long a move waits for the icon to come in.
  virtual float IconAnimTime() = 0;
};

// Music and effects. Default: the game's audio manager.
class IResultAudio {
 public:
  virtual ~IResultAudio() = default;
  // folder "" = default effect folder; volume -1 = default effect volume.
  virtual void PlaySFX(const std::string& name, const std::string& folder, float volume) = 0;
  virtual void StopBGM() = 0;
  virtual void FadeInBGM(std::shared_ptr<engine::AudioClip> clip) = 0;
};

// The game-activity queue of achievements and challenges.
class IGameActivityQueue {
 public:
  virtual ~IGameActivityQueue() = default;
  // A finished-song activity when won, else a lost-game activity; id is fresh per activity.
  virtual void PushPlayActivity(std::shared_ptr<MatchRecorder> record, bool won, const std::string& id) = 0;
};

class IResultLeaderboards {
 public:
  virtual ~IResultLeaderboards() = default;
  virtual bool HasPlayerName() = 0;
  // The mode provider's player list is not empty.
  virtual bool HasPlayers(GameMode mode) = 0;
  virtual void PostScore(GameMode mode, int best) = 0;
  virtual bool IsSongLeaderboardEnable() = 0;
  virtual bool IsSongLeaderboardMode(GameMode mode) = 0;
  virtual void OpenSongLeaderboard(const Song& song) = 0;
  virtual bool IsPPRankingEnabled() = 0;
  // Builds the points ranking into the result screen's hidden panel.
  virtual void FillPPRankingPanel(engine::GameObject* panel) = 0;
};

class IResultPlatform {
 public:
  virtual ~IResultPlatform() = default;
  // Default: the game's rating prompt (one time in three), standing among
  // `over`'s objects: the result's dock, whose songs list ends above it.
  virtual void RequestStoreReview(engine::Transform* over);
  // Default: the game's toast layer.
  virtual void Toast(const std::string& text);
  // Default: the platform's analytics service.
  virtual void DesignEvent(const std::string& name);
  // Default: the scene controller's orientation for that scene.
  virtual void SetScreenOrientation(const std::string& sceneName);
  // Fills the coin panel (still hidden) with the play's coins: its boost
  // offer, its items, and the coin flights when it shows and when boosted.
  // Default: the panel's CoinRewardInfo and CoinAnimationController.
  // `withItems`: the gacha items the play earned beside the coins (the week
  // clear shows coins only).
  virtual void ShowCoinReward(engine::GameObject* panel, int coinBonus, int xCoinTimes, bool withItems = true);
  // The selected hero collection still holds a locked, ad-unlockable character
  // whose id has no "default-". Default: the selected character resources.
  virtual bool HasLockedAdUnlockHero();
};

// The new-version notice. Without one every action runs at once.
class INewVersionNotice {
 public:
  virtual ~INewVersionNotice() = default;
  // Runs action at once, after the player declines the offer, or never when
  // they accept it.
  virtual void CheckAndShowNewGameVersionPopup(const std::shared_ptr<Song>& song, const std::string& url,
                                               std::function<void()> action) = 0;
};

// Translated texts by their English content.
class ITextTranslator {
 public:
  virtual ~ITextTranslator() = default;
  virtual std::optional<std::string> Lookup(const std::string& english) = 0;
};

// The play-song step: loads the chart, starts or continues the level and
// loads the game scene.
struct PlaySongRequest {
  std::shared_ptr<Song> song;
  GameMode mode = GameMode::FreePlay;
  Difficulty difficulty = Difficulty::normal;
  bool isTryWeek = false;
  bool continueGame = false;
};

struct ResultServices {
  // None: an error naming the slot, and nothing shown.
  static inline std::shared_ptr<IResultAds> ads;
  static inline std::shared_ptr<IResultLoading> loading;
  static inline std::shared_ptr<IResultAudio> audio;
  // None: an error naming the slot, and no activity queued.
  static inline std::shared_ptr<IGameActivityQueue> activities;
  // None: an error naming the slot, and no boards.
  static inline std::shared_ptr<IResultLeaderboards> leaderboards;
  static inline std::shared_ptr<IResultPlatform> platform;
  static inline std::shared_ptr<INewVersionNotice> notice;    // none: an error naming it, no gate
  static inline std::shared_ptr<ITextTranslator> translator;  // none: an error naming it, English
  // Default: start or continue the level and load its game scene.
  static inline std::function<void(const PlaySongRequest&)> playSong;
  // Marks the button the back key presses on the result (its HOME, the
  // cleared week's way on); none: the key leaves the result alone.
  static inline std::function<void(engine::GameObject* button)> markBackButton;

  static IResultAds& Ads();
  static IResultLoading& Loading();
  static IResultAudio& Audio();
  static IGameActivityQueue& Activities();
  static IResultLeaderboards& Leaderboards();
  static IResultPlatform& Platform();
  static void PlaySong(const PlaySongRequest& request);
};

}  // namespace game
