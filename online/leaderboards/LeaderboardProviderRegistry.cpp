/*
 * Holds one long-lived provider per mode that has a board and finds it by a linear search on the
 * mode.
 */
#include "online/leaderboards/LeaderboardProviderRegistry.h"

#include "engine/objects/GameRun.h"

namespace game {

LeaderboardProviderRegistry::LeaderboardProviderRegistry()
    : providers{std::make_shared<StoryModeLeaderboard>(), std::make_shared<FreePlayLeaderboard>(),
                std::make_shared<FreePlayNoteUpLeaderboard>(), std::make_shared<BouncewayFreePlayLeaderboard>()} {}

LeaderboardProviderRegistry& LeaderboardProviderRegistry::Instance() {
  return engine::GameRun::Part<LeaderboardProviderRegistry>();
}

std::shared_ptr<LeaderboardProvider> LeaderboardProviderRegistry::GetProvider(GameMode gameMode) const {
  for (const auto& p : providers)
    if (p->GetGameMode() == gameMode) return p;
  // Made anew for each call, so callers share no state; its GetGameMode() says FreePlay whatever
  // mode was asked for.
  return std::make_shared<EmptyLeaderboardProvider>();
}

}  // namespace game
