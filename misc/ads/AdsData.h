#pragma once
// The ad networks' ids, as the shipped asset "ads/AndroidAdsData" gives
// them. The first ask of a run loads the asset and takes its ids as they
// stand; every later one applies the operators' remote values (those not
// empty) in place, so a value that arrives later still reaches the next
// request. The ad manager asks once as it is made, so its first ads already
// take the operators' ids. The no-refresh banner and the app ids have no
// remote value. The asset's pasted text and mapping keys serve the
// authoring import (rb_import_ad_ids) alone.
#include <optional>
#include <string>
#include <string_view>

#include "core/notes/MappingKey.h"
#include "engine/reflect/Fields.h"

namespace game {

struct AdsData {
  static constexpr const char* kResourcePath = "ads/AndroidAdsData";

  std::string ALT_NETWORK_ADS_ID = "4710815";
  std::string inputAdNetwork;
  MappingKey mapping_ad_network_banner_id = NoKey();
  MappingKey mapping_ad_network_full_video_id = NoKey();
  MappingKey mapping_ad_network_reward_video_id = NoKey();
  MappingKey mapping_ad_network_reward_full_id = NoKey();
  MappingKey mapping_ad_network_app_open_ad_id = NoKey();
  MappingKey mapping_ad_network_banner_no_refresh_id = NoKey();
  std::string ad_network_id;
  std::string ad_network_banner_id;
  std::string ad_network_full_video_id;
  std::string ad_network_reward_video_id;
  std::string ad_network_reward_full_id;
  std::string ad_network_app_open_ad_id;
  std::string ad_network_banner_no_refresh_id;
  std::string alt_network_full_video_id = "video";
  std::string alt_network_full_reward_id = "rewardedVideo";
  std::string alt_network_banner_id = "Banner_Android";

  // The shared record, or none while the asset cannot be had (the next ask
  // tries again).
  static const AdsData* GetInstance();
  // One id of the shared record; "" without one.
  static std::string Id(std::string AdsData::*field);

  // The asset's text as a record; none when it is not an object of these
  // fields.
  static std::optional<AdsData> Read(std::string_view text);
  // The record as the asset keeps it.
  std::string ToText() const;

  // Fills the main network's ids from the pasted text: name lines and the
  // id under each, the app id's pair first. Says on the log what it did;
  // false when the text or an id would not do (that id is then emptied).
  bool ImportAdNetworkInput();

  static void DescribeFields(engine::FieldList<AdsData>& f) {
    f.Add("ALT_NETWORK_ADS_ID", &AdsData::ALT_NETWORK_ADS_ID);
    f.Add("inputAdNetwork", &AdsData::inputAdNetwork);
    f.Add("mapping_ad_network_banner_id", &AdsData::mapping_ad_network_banner_id);
    f.Add("mapping_ad_network_full_video_id", &AdsData::mapping_ad_network_full_video_id);
    f.Add("mapping_ad_network_reward_video_id", &AdsData::mapping_ad_network_reward_video_id);
    f.Add("mapping_ad_network_reward_full_id", &AdsData::mapping_ad_network_reward_full_id);
    f.Add("mapping_ad_network_app_open_ad_id", &AdsData::mapping_ad_network_app_open_ad_id);
    f.Add("mapping_ad_network_banner_no_refresh_id", &AdsData::mapping_ad_network_banner_no_refresh_id);
    f.Add("ad_network_id", &AdsData::ad_network_id);
    f.Add("ad_network_banner_id", &AdsData::ad_network_banner_id);
    f.Add("ad_network_full_video_id", &AdsData::ad_network_full_video_id);
    f.Add("ad_network_reward_video_id", &AdsData::ad_network_reward_video_id);
    f.Add("ad_network_reward_full_id", &AdsData::ad_network_reward_full_id);
    f.Add("ad_network_app_open_ad_id", &AdsData::ad_network_app_open_ad_id);
    f.Add("ad_network_banner_no_refresh_id", &AdsData::ad_network_banner_no_refresh_id);
    f.Add("alt_network_full_video_id", &AdsData::alt_network_full_video_id);
    f.Add("alt_network_full_reward_id", &AdsData::alt_network_full_reward_id);
    f.Add("alt_network_banner_id", &AdsData::alt_network_banner_id);
  }

 private:
  // A mapping key that matches nothing until the asset names one.
  static MappingKey NoKey() {
    MappingKey k;
    k.key.clear();
    return k;
  }
};

}  // namespace game
