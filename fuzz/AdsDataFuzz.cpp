// The advertising asset ("ads/AndroidAdsData.json") and its authoring
// import: a text reads as the record or not at all, and an import that
// says it succeeded leaves an app id with "~" and each unit id with "/".
#include <string>

#include "fuzz/FuzzEngine.h"
#include "misc/ads/AdsData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::optional<game::AdsData> read = game::AdsData::Read(fuzz::Text(data, size));
  if (!read) return 0;
  if (read->ImportAdNetworkInput()) {
    RB_FUZZ_CHECK(read->ad_network_id.find('~') != std::string::npos);
    for (const std::string* id :
         {&read->ad_network_banner_id, &read->ad_network_full_video_id, &read->ad_network_reward_video_id,
          &read->ad_network_reward_full_id, &read->ad_network_app_open_ad_id})
      RB_FUZZ_CHECK(id->find('/') != std::string::npos && id->find('\r') == std::string::npos);
  }
  return 0;
}
