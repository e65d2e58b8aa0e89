/*
 * Keeps one mode's players in players_, in the order the backend sent them, and sorts a copy
 * whenever they are handed out. Loading and posting both replace that list with the backend's
 * answer. An empty list counts as not loaded.
 */
#include "online/leaderboards/ModeLeaderboard.h"

#include <algorithm>

#include "engine/settings/Settings.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

namespace {

LeaderboardPlayers SortedByScore(const LeaderboardPlayers& players) {
  LeaderboardPlayers sorted = players;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const LeaderboardPlayer& a, const LeaderboardPlayer& b) { return a.score > b.score; });
  return sorted;
}

}  // namespace

LeaderboardPlayers ModeLeaderboard::GetPlayers() const { return SortedByScore(*players_); }

// Scans for the minimum because players_ is unsorted. With 100 entries and a lowest score of 250,
// 250 does not qualify and 251 does.
float ModeLeaderboard::EntryThreshold() const {
  if (players_->size() < kFullBoard) return 0;
  float lowest = players_->front().score;
  for (const LeaderboardPlayer& p : *players_) lowest = std::min(lowest, p.score);
  return lowest;
}

bool ModeLeaderboard::Qualifies(int score) const {
  if (score >= 1 && players_->empty()) return true;
  return EntryThreshold() < static_cast<float>(score);
}

std::string ModeLeaderboard::BestScoreKey() const { return "Leaderboard" + GameModeName(GetGameMode()); }

void ModeLeaderboard::LoadLeaderboard(OnPlayers onSuccess, std::function<void()> onFailed) {
  // A filled board answers at once, before this call returns; otherwise the callbacks are left to
  // the client.
  if (!players_->empty()) {
    if (onSuccess) onSuccess(GetPlayers());
    return;
  }
  GetGameModeLeaderboardRequest request;
  request.SetMode(GetGameMode());
  // The callback holds the list itself, not this object, so it can still write after the provider
  // is gone.
  auto players = players_;
  ApplicationClient::Instance()->LeaderboardClient().GetGameModeLeaderboard(
      request,
      [players, onSuccess](const GetGameModeLeaderboardResponse& response) {
        *players = response.topPlayers;
        if (onSuccess) onSuccess(SortedByScore(*players));
      },
      [onFailed] {
        if (onFailed) onFailed();
      });
}

void ModeLeaderboard::PostScore(int score, OnPlayers onSuccess, std::function<void()> onFailed) {
  const std::string key = BestScoreKey();
  // An equal score is not posted again, and neither callback runs.
  if (engine::Settings::GetInt(key, 0) >= score) return;
  // With no board loaded there is nothing to compare with, so the score is posted and the backend
  // decides.
  if (!players_->empty() && !Qualifies(score)) return;
  PostGameModeScoreRequest request;
  request.SetMode(GetGameMode());
  request.SetScore(score);
  auto players = players_;
  ApplicationClient::Instance()->LeaderboardClient().PostGameModeScore(
      request,
      [players, key, score, onSuccess](const PostGameModeScoreResponse& response) {
        *players = response.topPlayers;
        // Saved only once the post succeeds, so after a failure the same score can be offered
        // again.
        engine::Settings::SetInt(key, score);
        engine::Settings::Save();
        if (onSuccess) onSuccess(SortedByScore(*players));
      },
      [onFailed] {
        if (onFailed) onFailed();
      });
}

}  // namespace game
