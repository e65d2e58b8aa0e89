#include "ui/home/CloudAdsBannerController.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/songs/SongDataLoaderController.h"
#include "engine/log/Debug.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/ads/CloudAdsBanner.h"
#include "online/gateway/ApplicationClient.h"
#include "online/remote/RemoteConfig.h"

namespace game {

bool CloudAdsBannerController::SwitchedOff() {
  // The in-house slots take the banner place while the other banner is on.
  return GameConfig::USE_ALT_ADS_BANNER > 0 || GameConfig::IS_SHOW_MY_ADS_POPUP < 1 ||
         GameConfig::IS_CALL_API_REQUEST < 1;
}

void CloudAdsBannerController::SubmitCounters() {
  IAdsBannerStore& store = AdsBannerStore::Get();
  if (!store.CanSubmitBannerEvents()) return;
  std::vector<BannerCounter> counters = store.TakeBannerCounters();
  engine::Debug::Log("SUBMIT BANNER EVENT " + std::to_string(counters.size()));
  if (counters.empty()) return;
  AdsBannerEventRequest request;
  request.bannerCounters = counters;
  // Counted again by a later day's send when this one is lost; the day is
  // stamped only once the service has them.
  ApplicationClient::AdsBanners().SubmitAdsBannerEvents(
      request, [] { AdsBannerStore::Get().MarkBannerEventsSubmitted(); },
      [counters] { AdsBannerStore::Get().ReturnBannerCounters(counters); });
}

void CloudAdsBannerController::Update() {
  if (isChecked) return;
  if (!RemoteConfig::ins || !RemoteConfig::ins->isLoad) return;
  if (SongDataLoaderController* loader = SongDataLoaderController::ins)
    if (!loader->isDownloadedSongData && !loader->isSkipDownload) return;
  isChecked = true;
  if (SwitchedOff()) return;
  SubmitCounters();
  const CloudAdsBannerCollection cached = AdsBannerStore::Get().GetCachedBanners();
  if (!cached.Expired()) {
    DebugLogger::LogInfo("LOAD BANNER FROM CACHE");
    ShowBanners(cached);
    return;
  }
  Ref<CloudAdsBannerController> self(this);
  ApplicationClient::AdsBanners().GetAdsBanners(
      [self](const CloudAdsBannerCollection& delivered) {
        if (CloudAdsBannerController* c = self.get()) {
          c->OnBannersFetched(delivered);
          return;
        }
        // The screen has gone: kept for the next one all the same.
        AdsBannerStore::Get().SaveCachedBanners(delivered);
      },
      [self] {
        if (CloudAdsBannerController* c = self.get()) c->OnBannersFetchFailed();
      });
}

void CloudAdsBannerController::OnBannersFetched(const CloudAdsBannerCollection& banners) {
  ShowBanners(banners);
  AdsBannerStore::Get().SaveCachedBanners(banners);
}

void CloudAdsBannerController::OnBannersFetchFailed() { DebugLogger::LogError("Could not get banner"); }

void CloudAdsBannerController::ShowBanners(const CloudAdsBannerCollection& banners) {
  if (isDestroyed) return;
  if (DebugLogger::IsOn()) DebugLogger::LogInfo(CommonUtils::ToPrettyJson(banners));
  const auto full = BannersOfKind<FullscreenAdsBanner>(banners);
  const auto home = BannersOfKind<HomeAdsBanner>(banners);
  const auto support = BannersOfKind<SupportAdsBanner>(banners);
  const auto forceUpdate = BannersOfKind<ForceUpdateCloudBanner>(banners);
  auto give = [](const Ref<CloudAdsBannerItemController>& slot, const auto& list) {
    if (CloudAdsBannerItemController* item = slot.get(); item && !list.empty())
      item->Show(std::vector<std::shared_ptr<CloudAdsBanner>>(list.begin(), list.end()));
  };
  if (GameConfig::CLOUD_ADS_BANNER_FULL_ENABLE >= 1) give(fullScreenAdsBanner, full);
  give(homeAdsBanner, home);
  give(supportAdsBanner, support);
  give(forceUpdateBanner, forceUpdate);
  // The first of each kind was put on view (an empty kind names no banner
  // and the store counts nothing for it); the force-update slot shows its
  // first only when it asks this build to update.
  std::vector<std::string> viewed;
  if (!full.empty()) viewed.push_back(full.front()->Id);
  if (!home.empty()) viewed.push_back(home.front()->Id);
  if (!support.empty()) viewed.push_back(support.front()->Id);
  if (!forceUpdate.empty() && forceUpdate.front()->NeedsUpdate()) viewed.push_back(forceUpdate.front()->Id);
  IAdsBannerStore& store = AdsBannerStore::Get();
  store.CountBannerViews(viewed);
}

}  // namespace game
