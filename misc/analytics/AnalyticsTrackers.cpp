/*
 * Turns each tracker call into one event on the platform's analytics service. Most operations
 * build a colon-separated event name from a fixed prefix and the caller's ids, while progression
 * calls pass a status and, once finished, a score. The challenge operations share one helper, so
 * their names have the same layout. Ids are joined in as they come, without checks or escaping.
 */
#include "misc/analytics/AnalyticsTrackers.h"

#include "platform/PlatformServices.h"

namespace game {

namespace {

// Asks PlatformServices on every call and keeps no reference here.
platform::AnalyticsService& Sdk() { return platform::PlatformServices::analytics(); }

// The suffix brings its own colon. Word OnBrokeChallenge with ids c1 and a2 and suffix :playing
// gives IChallengeEvent:OnBrokeChallenge:c1:a2:playing.
void Challenge(const std::string& word, const std::string& challengeId, const std::string& achievementId,
               const std::string& suffix = "") {
  Sdk().NewDesignEvent("IChallengeEvent:" + word + ":" + challengeId + ":" + achievementId + suffix);
}

}  // namespace

void CustomGameEventTracker::LogDesignEvent(const std::string& eventId, int value) {
  // A float holds whole numbers exactly up to 16777216; larger values may be rounded.
  Sdk().NewDesignEvent(eventId, static_cast<float>(value));
}

void CustomGameEventTracker::LogDesignEvent(const std::string& eventId) { Sdk().NewDesignEvent(eventId); }

void CustomGameEventTracker::OnCollectedAchievement(const std::string& achievementId) {
  Sdk().NewDesignEvent("ICustomGameEvent:OnCollectedAchievement:" + achievementId);
}

void CustomGameEventTracker::StartProgression(const std::string& progression) {
  Sdk().NewProgressionEvent(platform::ProgressionStatus::Start, progression);
}

void CustomGameEventTracker::CompleteProgression(const std::string& progression, int score) {
  Sdk().NewProgressionEvent(platform::ProgressionStatus::Complete, progression, score);
}

void CustomGameEventTracker::FailProgression(const std::string& progression, int score) {
  Sdk().NewProgressionEvent(platform::ProgressionStatus::Fail, progression, score);
}

void CustomGameEventTracker::OnDownloadSongDataFromBackup(const std::string& name) {
  Sdk().NewDesignEvent("Download:SongData:FromBackup:" + name);
}

// The id follows a hyphen, not a colon, so it belongs to the same name segment as Click.
void BannerAdsEventTracker::OnClick(const std::string& adsId) { Sdk().NewDesignEvent("BannerAds:Click-" + adsId); }

void ChallengeEventTracker::OnStartedChallenge(const std::string& challengeId, const std::string& achievementId) {
  Challenge("OnStartedChallenge", challengeId, achievementId);
}

void ChallengeEventTracker::OnChallengeCollected(const std::string& challengeId, const std::string& achievementId) {
  Challenge("OnChallengeCollected", challengeId, achievementId);
}

void ChallengeEventTracker::OnWatchAdsToGetOver(const std::string& challengeId, const std::string& achievementId) {
  Challenge("OnWatchAdsToGetOver", challengeId, achievementId);
}

void ChallengeEventTracker::OnWatchAdsToPlay(const std::string& challengeId, const std::string& achievementId) {
  Challenge("OnWatchAdsToPlay", challengeId, achievementId);
}

void ChallengeEventTracker::OnBrokeChallengeWhilePlaying(const std::string& challengeId,
                                                         const std::string& achievementId) {
  // Both ways of breaking a challenge share one word and differ just in the last segment, here
  // :playing and below :endGame.
  Challenge("OnBrokeChallenge", challengeId, achievementId, ":playing");
}

void ChallengeEventTracker::OnBrokeChallengeAtEnd(const std::string& challengeId, const std::string& achievementId) {
  Challenge("OnBrokeChallenge", challengeId, achievementId, ":endGame");
}

void NavigationMenuTracker::OnClick(const std::string& label) {
  Sdk().NewDesignEvent("INavigationMenu:click:" + label);
}

}  // namespace game
