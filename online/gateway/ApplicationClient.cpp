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

}  // namespace game
