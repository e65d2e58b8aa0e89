#include "online/leaderboards/LeaderboardProviderRegistry.h"

#include <optional>

#include "engine/objects/EngineStatics.h"

namespace game {

namespace {

std::optional<LeaderboardProviderRegistry>& RegistrySlot() {
  static std::optional<LeaderboardProviderRegistry> slot;
  return slot;
}
[[maybe_unused]] const int kProviderRegistryReset = engine::EngineStatics::OnReset([] { RegistrySlot().reset(); });

}  // namespace

LeaderboardProviderRegistry::LeaderboardProviderRegistry()
    : providers{std::make_shared<StoryModeLeaderboard>(), std::make_shared<FreePlayLeaderboard>(),
                std::make_shared<FreePlayNoteUpLeaderboard>(), std::make_shared<BouncewayFreePlayLeaderboard>()} {}

LeaderboardProviderRegistry& LeaderboardProviderRegistry::Instance() {
  (void)kProviderRegistryReset;
  auto& slot = RegistrySlot();
  if (!slot) slot.emplace(LeaderboardProviderRegistry());
  return *slot;
}

std::shared_ptr<LeaderboardProvider> LeaderboardProviderRegistry::GetProvider(GameMode gameMode) const {
  for (const auto& p : providers)
    if (p->GetGameMode() == gameMode) return p;
  return std::make_shared<EmptyLeaderboardProvider>();
}

}  // namespace game
