#pragma once
// The event families the game reports through AnalyticsHub. Each family's id
// prefix lives only in its tracker, so senders pass what happened, not ids.
#include <string>

namespace game {

class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;
};

// Song plays, achievements, downloads and free-form design events.
class ICustomGameEvent : public IAnalyticsEvent {
 public:
  virtual void LogDesignEvent(const std::string& eventId, int value) = 0;
  // An event that carries no value.
  virtual void LogDesignEvent(const std::string& eventId) = 0;
  virtual void OnCollectedAchievement(const std::string& achievementId) = 0;
  virtual void StartProgression(const std::string& progression) = 0;
  virtual void CompleteProgression(const std::string& progression, int score) = 0;
  virtual void FailProgression(const std::string& progression, int score) = 0;
  virtual void OnDownloadSongDataFromBackup(const std::string& name) = 0;
};

// Clicks on the game's own promotional banners.
class IBannerAdsEvent : public IAnalyticsEvent {
 public:
  virtual void OnClick(const std::string& adsId) = 0;
};

// The life of a challenge.
class IChallengeEvent : public IAnalyticsEvent {
 public:
  virtual void OnStartedChallenge(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void OnChallengeCollected(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void OnWatchAdsToGetOver(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void OnWatchAdsToPlay(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void OnBrokeChallengeWhilePlaying(const std::string& challengeId, const std::string& achievementId) = 0;
  virtual void OnBrokeChallengeAtEnd(const std::string& challengeId, const std::string& achievementId) = 0;
};

// Taps on menu and mode buttons.
class INavigationMenu : public IAnalyticsEvent {
 public:
  virtual void OnClick(const std::string& label) = 0;
};

}  // namespace game
