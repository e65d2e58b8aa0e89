#include "misc/ads/AdsInstall.h"

#include <memory>

#include "core/play/ui/PlayBannerArea.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/AdsManager.h"
#include "misc/ads/AdsManagerLinks.h"
#include "misc/ads/AppOpenAdsManager.h"
#include "online/ads/banners/BannerAdsSlot.h"
#include "ui/home/HomeServices.h"

namespace game {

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
  if (!HomeServices::appOpenAds) HomeServices::appOpenAds = AppOpenAdsManager::Instance();
  if (!PlayBannerArea::installed) PlayBannerArea::installed = &AdsManager::Instance();
  engine::GameObject* host = engine::GameObject::Create("AdsManager");
  host->AddComponent<AdsHost>();
  engine::Object::DontDestroyOnLoad(host);
}

}  // namespace game
