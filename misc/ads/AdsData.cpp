#include "misc/ads/AdsData.h"

#include "core/play/config/GameConfig.h"

namespace game {

namespace {
void AdsDataOverride(std::string& id, const std::string& remote) {
  if (!remote.empty()) id = remote;
}
}  // namespace

const AdsData& AdsData::GetInstance() {
  static AdsData data;
  AdsDataOverride(data.ad_network_banner_id, GameConfig::AD_NETWORK_BANNER_ID);
  AdsDataOverride(data.ad_network_full_video_id, GameConfig::AD_NETWORK_FULL_ID);
  AdsDataOverride(data.ad_network_reward_video_id, GameConfig::AD_NETWORK_REWARD_ID);
  AdsDataOverride(data.ad_network_reward_full_id, GameConfig::AD_NETWORK_REWARD_FULL_ID);
  AdsDataOverride(data.ad_network_app_open_ad_id, GameConfig::AD_NETWORK_OPEN_ADS_ID);
  return data;
}

}  // namespace game
