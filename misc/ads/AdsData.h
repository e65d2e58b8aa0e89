#pragma once
// The ad networks' ids: the game's own local units, each replaced by the
// operators' remote value when that is not empty. Asked afresh at every
// request, so a value that arrives later still reaches the next one.
#include <string>

namespace game {

struct AdsData {
  std::string ALT_NETWORK_ADS_ID = "4710815";
  std::string ad_network_banner_id = "local/banner";
  std::string ad_network_full_video_id = "local/interstitial";
  std::string ad_network_reward_video_id = "local/rewarded";
  std::string ad_network_reward_full_id = "local/rewarded-interstitial";
  std::string ad_network_app_open_ad_id = "local/app-open";
  std::string ad_network_banner_no_refresh_id = "local/banner-no-refresh";

  static const AdsData& GetInstance();
};

}  // namespace game
