#pragma once
// The ad networks' ids: the game's own local units, each replaced by the
// operators' remote value when that is not empty. The first ask of a run
// takes the shipped ids as they stand; every later one applies the remote
// values in place, so a value that arrives later still reaches the next
// request. The ad manager asks once as it is made, so its first ads already
// take the operators' ids. The no-refresh banner and the app ids have no
// remote value.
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

 private:
  bool loaded_ = false;
};

}  // namespace game
