/*
 * Declares one tracker class for each event interface, so callers can hold the interface and never
 * name these types. Having no fields, the trackers need no set-up and no order of calls, and a
 * progression's start is not remembered for its end.
 */
#pragma once
// The default trackers: stateless, one analytics call per operation.
#include <string>

#include "misc/analytics/AnalyticsEvents.h"

namespace game {

class CustomGameEventTracker : public ICustomGameEvent {
 public:
  // The two overloads differ in whether a value is sent; leaving it out is not the same call as
  // passing 0.
  void LogDesignEvent(const std::string& eventId, int value) override;
  void LogDesignEvent(const std::string& eventId) override;
  void OnCollectedAchievement(const std::string& achievementId) override;
  void StartProgression(const std::string& progression) override;
  void CompleteProgression(const std::string& progression, int score) override;
  void FailProgression(const std::string& progression, int score) override;
  void OnDownloadSongDataFromBackup(const std::string& name) override;
};

class BannerAdsEventTracker : public IBannerAdsEvent {
 public:
  void OnClick(const std::string& adsId) override;
};

class ChallengeEventTracker : public IChallengeEvent {
 public:
  void OnStartedChallenge(const std::string& challengeId, const std::string& achievementId) override;
  void OnChallengeCollected(const std::string& challengeId, const std::string& achievementId) override;
  void OnWatchAdsToGetOver(const std::string& challengeId, const std::string& achievementId) override;
  void OnWatchAdsToPlay(const std::string& challengeId, const std::string& achievementId) override;
  // This and the next method report under one event word and are told apart by its ending.
  void OnBrokeChallengeWhilePlaying(const std::string& challengeId, const std::string& achievementId) override;
  void OnBrokeChallengeAtEnd(const std::string& challengeId, const std::string& achievementId) override;
};

class NavigationMenuTracker : public INavigationMenu {
 public:
  void OnClick(const std::string& label) override;
};

}  // namespace game
