#include "misc/ads/AdsInstall.h"

#include <memory>

#include "content/songs/RhythmDataConverter.h"
#include "core/play/ui/PlayBannerArea.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/AdsManagerLinks.h"
#include "misc/ads/AppOpenAdsManager.h"
#include "misc/ads/BannerStrip.h"
#include "online/ads/banners/BannerAdsSlot.h"
#include "ui/home/HomeServices.h"

namespace game {

namespace {
// The run's app-open manager, found at each call: the slot outlives runs.
class RunAppOpenAds : public IAppOpenAds {
 public:
  void AppOpen_LoadAds(std::function<void()> onLoaded) override {
    AppOpenAdsManager::Instance()->AppOpen_LoadAds(std::move(onLoaded));
  }
  void AppOpen_ShowAdIfAvailable(bool isShowLoading) override {
    AppOpenAdsManager::Instance()->AppOpen_ShowAdIfAvailable(isShowLoading);
  }
};
}  // namespace

void AdsInstall::Install() {
  AdsBannerStore::Register();
  BannerAdsSlot::Install();
  static AdsManagerPlayScreenAds playScreenAds;
  static AdsManagerReviveAds reviveAds;
  // A slot already filled (a test's recording double) keeps what it holds.
  if (!SceneFlowServices::ads) SceneFlowServices::ads = std::make_shared<AdsManagerSceneAds>();
  if (!ResultServices::ads) ResultServices::ads = std::make_shared<AdsManagerResultAds>();
  if (!PlayScreenServices::ads) PlayScreenServices::ads = &playScreenAds;
  if (!PlayPanelServices::ads) PlayPanelServices::ads = &reviveAds;
  if (!HomeServices::appOpenAds) HomeServices::appOpenAds = std::make_shared<RunAppOpenAds>();
  if (!RhythmDataConverter::showRewardedAd)
    RhythmDataConverter::showRewardedAd = RhythmDataConverter::PlatformRewardedAd;
  // The banner area is the run's, as the manager is.
  if (!PlayBannerArea::Installed()) PlayBannerArea::Installed() = &AdsManager::Instance();
  engine::GameObject* host = engine::GameObject::Create("AdsManager");
  host->AddComponent<AdsHost>();
  engine::Object::DontDestroyOnLoad(host);
  BannerStripPicture::Build();
}

}  // namespace game
