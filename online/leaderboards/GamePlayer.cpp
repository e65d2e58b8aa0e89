/*
 * Ties a player record to this device: a player whose id equals the device id is the main player.
 * The current player is held as part of the run and filled from storage on first use unless one
 * was set before.
 */
#include "online/leaderboards/GamePlayer.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/objects/GameRun.h"

namespace game {

namespace {

// The player the boards show as this run's, until the run sets another.
struct CurrentPlayerOfRun {
  std::optional<GamePlayer> player;
};
std::optional<GamePlayer>& Current() { return engine::GameRun::Part<CurrentPlayerOfRun>().player; }

}  // namespace

std::string GamePlayer::DeviceId() { return engine::SystemInfo::deviceUniqueIdentifier; }
std::string GamePlayer::StoredName() { return ApplicationStorageRegistry::Instance().PlayerData().GetPlayerName(); }
std::string GamePlayer::StoredAvatarId() {
  return ApplicationStorageRegistry::Instance().PlayerData().GetPlayerAvatarId();
}

GamePlayer GamePlayer::Local() {
  GamePlayer p;
  p.name = StoredName();
  p.playerId = DeviceId();
  p.gamePackageId = engine::Application::identifier;
  return p;
}

// For the device's own player the stored name wins over the field, so a rename in storage shows
// even in a record made earlier.
std::string GamePlayer::Name() const { return PlayerId() == DeviceId() ? StoredName() : name; }

bool GamePlayer::IsMainPlayer() const { return PlayerId() == DeviceId(); }

// Returns the kept player itself, so edits through the reference are seen by later callers, and
// SetCurrentPlayer replaces the value behind it.
GamePlayer& GamePlayer::CurrentPlayer() {
  std::optional<GamePlayer>& current = Current();
  if (!current) current = Local();
  return *current;
}

void GamePlayer::SetCurrentPlayer(const GamePlayer& player) { Current() = player; }

}  // namespace game
