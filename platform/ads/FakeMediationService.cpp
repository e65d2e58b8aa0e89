/*
 * Copies the arguments into public members or log lines; nothing is loaded or shown here, and no
 * event is raised.
 */
#include "platform/ads/FakeMediationService.h"

namespace platform {

void FakeMediationService::Init(const std::string& key, const std::vector<AdFormat>& units) {
  appKey = key;
  adUnits = units;
  calls.push_back("Init " + key);
}

// The default empty placement still leaves a trailing space, so the logged line is
// "ShowInterstitial " and a comparison must include it.
void FakeMediationService::ShowInterstitial(const std::string& placement) {
  calls.push_back("ShowInterstitial " + placement);
}

void FakeMediationService::ShowRewardedVideo(const std::string& placement) {
  calls.push_back("ShowRewardedVideo " + placement);
}

void FakeMediationService::LoadBanner(const MediationBannerSize& size, BannerPosition position) {
  lastBannerSize = size;
  calls.push_back("LoadBanner " + std::to_string(size.containerWidth) + "x" + std::to_string(size.containerHeight) +
                  (size.adaptive ? " adaptive" : "") + (position == BannerPosition::Bottom ? " bottom" : " top"));
}

}  // namespace platform
