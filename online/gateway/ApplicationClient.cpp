#include "online/gateway/ApplicationClient.h"

namespace game {

IAssetClient& ApplicationClient::AssetClient() {
  // Inside this class the plain name AssetClient means the method, so the type needs its game::
  // prefix.
  if (!assetClient_) assetClient_ = std::make_unique<game::AssetClient>(this);
  return *assetClient_;
}

IAdsBannerClient& ApplicationClient::AdsBannerClient() {
  if (adsBannerStandIn) return *adsBannerStandIn;
  if (!adsBannerClient_) adsBannerClient_ = std::make_unique<game::AdsBannerClient>(this);
  return *adsBannerClient_;
}

ILeaderboardClient& ApplicationClient::LeaderboardClient() {
  if (!leaderboardClient_) leaderboardClient_ = std::make_unique<game::LeaderboardClient>(this);
  return *leaderboardClient_;
}

ISupporterClient& ApplicationClient::SupporterClient() {
  if (supporterStandIn) return *supporterStandIn;
  if (!supporterClient_) supporterClient_ = std::make_unique<game::SupporterClient>(this);
  return *supporterClient_;
}

IFileDownloaderClient& ApplicationClient::FileDownloaderClient() {
  if (!fileDownloaderClient_) fileDownloaderClient_ = std::make_unique<game::FileDownloaderClient>(this);
  return *fileDownloaderClient_;
}

IBackupClient& ApplicationClient::BackupClient() {
  if (!backupClient_) backupClient_ = std::make_unique<game::BackupClient>(this);
  return *backupClient_;
}

IPlayerInfoClient& ApplicationClient::PlayerInfoClient() {
  if (!playerInfoClient_) playerInfoClient_ = std::make_unique<game::PlayerInfoClient>(this);
  return *playerInfoClient_;
}

IAdsBannerClient& ApplicationClient::AdsBanners() {
  if (adsBannerStandIn) return *adsBannerStandIn;
  if (ApplicationClient* gateway = Instance()) return gateway->AdsBannerClient();
  // A function static is made only when the gateway is first found missing, and the reference to
  // it stays valid after this call returns.
  static game::AdsBannerClient hostless(nullptr);
  return hostless;
}

ISupporterClient& ApplicationClient::Supporter() {
  if (supporterStandIn) return *supporterStandIn;
  if (ApplicationClient* gateway = Instance()) return gateway->SupporterClient();
  static game::SupporterClient hostless(nullptr);
  return hostless;
}

ApplicationClient::ApplicationClient() = default;
ApplicationClient::~ApplicationClient() = default;

}  // namespace game
