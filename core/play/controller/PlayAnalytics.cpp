/*
 * Passes a play's name and score to the analytics hub's custom game event, as a failed or a
 * completed progression, keeping nothing itself.
 */
#include "core/play/controller/PlayAnalytics.h"

#include "misc/analytics/AnalyticsHub.h"

namespace game {

void PlayAnalytics::LevelFail(const std::string& name, int score) {
  AnalyticsHub::Instance().CustomGameEvent->FailProgression(name, score);
}

void PlayAnalytics::LevelComplete(const std::string& name, int score) {
  AnalyticsHub::Instance().CustomGameEvent->CompleteProgression(name, score);
}

}  // namespace game
