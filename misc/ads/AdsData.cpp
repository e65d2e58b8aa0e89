#include "misc/ads/AdsData.h"

#include <utility>

#include "core/play/config/GameConfig.h"
#include "engine/objects/GameRun.h"

namespace game {

namespace {
void AdsDataOverride(std::string& id, const std::string& remote) {
  if (!remote.empty()) id = remote;
}
}  // namespace

const AdsData& AdsData::GetInstance() {
  AdsData& data = engine::GameRun::Part<AdsData>();
  if (!std::exchange(data.loaded_, true)) return data;
  AdsDataOverride(data.ad_network_banner_id, GameConfig::AD_NETWORK_BANNER_ID);
  AdsDataOverride(data.ad_network_full_video_id, GameConfig::AD_NETWORK_FULL_ID);
  AdsDataOverride(data.ad_network_reward_video_id, GameConfig::AD_NETWORK_REWARD_ID);
  AdsDataOverride(data.ad_network_reward_full_id, GameConfig::AD_NETWORK_REWARD_FULL_ID);
  AdsDataOverride(data.ad_network_app_open_ad_id, GameConfig::AD_NETWORK_OPEN_ADS_ID);
  return data;
}

}  // namespace game
