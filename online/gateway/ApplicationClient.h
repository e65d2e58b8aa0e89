#pragma once
// The door through which the game reaches its remote services: each client
// is made on the first read of its property, with this kept component as
// the host of its routines, and then kept for the rest of the run. This
// build has the asset, file downloader, leaderboard and player information
// clients; the backup, advertising banner and support clients come with
// their services.
#include <memory>
#include <string>

#include "online/clients/AssetClient.h"
#include "online/clients/BackupClient.h"
#include "online/clients/FileDownloaderClient.h"
#include "online/clients/LeaderboardClient.h"
#include "online/clients/PlayerInfoClient.h"
#include "ui/toolkit/Singleton.h"

namespace game {

class ApplicationClient : public Singleton<ApplicationClient> {
 public:
  std::string TypeName() const override { return "ApplicationClient"; }

  IAssetClient& AssetClient();
  IFileDownloaderClient& FileDownloaderClient();
  ILeaderboardClient& LeaderboardClient();
  IBackupClient& BackupClient();
  IPlayerInfoClient& PlayerInfoClient();

  bool HasAssetClient() const { return assetClient_ != nullptr; }
  bool HasFileDownloaderClient() const { return fileDownloaderClient_ != nullptr; }
  bool HasBackupClient() const { return backupClient_ != nullptr; }

 private:
  std::unique_ptr<game::AssetClient> assetClient_;
  std::unique_ptr<game::FileDownloaderClient> fileDownloaderClient_;
  std::unique_ptr<game::LeaderboardClient> leaderboardClient_;
  std::unique_ptr<game::BackupClient> backupClient_;
  std::unique_ptr<game::PlayerInfoClient> playerInfoClient_;
};

}  // namespace game
