#include "online/leaderboards/GamePlayer.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/objects/EngineStatics.h"

namespace game {

namespace {

std::optional<GamePlayer> gCurrentPlayer;
[[maybe_unused]] const int kCurrentPlayerReset = engine::EngineStatics::OnReset([] { gCurrentPlayer.reset(); });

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

std::string GamePlayer::Name() const { return PlayerId() == DeviceId() ? StoredName() : name; }

bool GamePlayer::IsMainPlayer() const { return PlayerId() == DeviceId(); }

GamePlayer& GamePlayer::CurrentPlayer() {
  (void)kCurrentPlayerReset;
  if (!gCurrentPlayer) gCurrentPlayer = Local();
  return *gCurrentPlayer;
}

void GamePlayer::SetCurrentPlayer(const GamePlayer& player) { gCurrentPlayer = player; }

}  // namespace game
