#include "online/gateway/ApplicationClient.h"

namespace game {

IAssetClient& ApplicationClient::AssetClient() {
  if (!assetClient_) assetClient_ = std::make_unique<game::AssetClient>(this);
  return *assetClient_;
}

IFileDownloaderClient& ApplicationClient::FileDownloaderClient() {
  if (!fileDownloaderClient_) fileDownloaderClient_ = std::make_unique<game::FileDownloaderClient>(this);
  return *fileDownloaderClient_;
}

ILeaderboardClient& ApplicationClient::LeaderboardClient() {
  if (!leaderboardClient_) leaderboardClient_ = std::make_unique<game::LeaderboardClient>(this);
  return *leaderboardClient_;
}

IBackupClient& ApplicationClient::BackupClient() {
  if (!backupClient_) backupClient_ = std::make_unique<game::BackupClient>(this);
  return *backupClient_;
}

IPlayerInfoClient& ApplicationClient::PlayerInfoClient() {
  if (!playerInfoClient_) playerInfoClient_ = std::make_unique<game::PlayerInfoClient>(this);
  return *playerInfoClient_;
}

}  // namespace game
