#pragma once
// The door through which the game reaches its remote services: seven
// clients (assets, banners, leaderboards, support, file downloads, backup,
// player information), each made on the first read of its property, with
// this kept component as the host of its routines, and then kept for the
// rest of the run. Reading one makes no other.
#include <memory>
#include <string>

#include "base/singletons/Singleton.h"
#include "online/clients/AdsBannerClient.h"
#include "online/clients/AssetClient.h"
#include "online/clients/BackupClient.h"
#include "online/clients/FileDownloaderClient.h"
#include "online/clients/LeaderboardClient.h"
#include "online/clients/PlayerInfoClient.h"
#include "online/clients/SupporterClient.h"

namespace game {

class ApplicationClient : public Singleton<ApplicationClient> {
 public:
  // Made and torn down out of line: its instance is reached from much of the game.
  ApplicationClient();
  ~ApplicationClient() override;
  std::string TypeName() const override { return "ApplicationClient"; }

  IAssetClient& AssetClient();
  IAdsBannerClient& AdsBannerClient();
  ILeaderboardClient& LeaderboardClient();
  ISupporterClient& SupporterClient();
  IFileDownloaderClient& FileDownloaderClient();
  IBackupClient& BackupClient();
  IPlayerInfoClient& PlayerInfoClient();

  bool HasAssetClient() const { return assetClient_ != nullptr; }
  bool HasFileDownloaderClient() const { return fileDownloaderClient_ != nullptr; }
  bool HasBackupClient() const { return backupClient_ != nullptr; }

  // A test may stand a double in for the banner or support service (and put
  // back what it found); the gateway then hands it out instead of its own.
  static inline std::shared_ptr<IAdsBannerClient> adsBannerStandIn;
  static inline std::shared_ptr<ISupporterClient> supporterStandIn;

  // The gateway's banner and support clients, or ones that start nothing
  // once the game has begun to quit and the gateway is gone.
  static IAdsBannerClient& AdsBanners();
  static ISupporterClient& Supporter();

 private:
  std::unique_ptr<game::AssetClient> assetClient_;
  std::unique_ptr<game::AdsBannerClient> adsBannerClient_;
  std::unique_ptr<game::LeaderboardClient> leaderboardClient_;
  std::unique_ptr<game::SupporterClient> supporterClient_;
  std::unique_ptr<game::FileDownloaderClient> fileDownloaderClient_;
  std::unique_ptr<game::BackupClient> backupClient_;
  std::unique_ptr<game::PlayerInfoClient> playerInfoClient_;
};

}  // namespace game
