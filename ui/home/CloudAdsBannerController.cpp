#include "ui/home/CloudAdsBannerController.h"

#include "content/songs/SongDataLoaderController.h"
#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/clients/PromotionClients.h"
#include "online/remote/RemoteConfig.h"
#include "ui/notices/ForceUpdateNotice.h"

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
  PromotionClients::AdsBanner().SubmitAdsBannerEvents(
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
  PromotionClients::AdsBanner().GetAdsBanners(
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
  IAdsBannerStore& store = AdsBannerStore::Get();
  auto clicked = [&store](const std::string& id) { return store.IsBannerClicked(id); };
  const auto full = banners.BannersOfKind(kFullscreenKind, clicked);
  const auto home = banners.BannersOfKind(kHomeKind, clicked);
  const auto support = banners.BannersOfKind(kSupportKind, clicked);
  auto give = [](const Ref<CloudAdsBannerItemController>& slot, const std::vector<RawCloudAdsBanner>& list) {
    if (CloudAdsBannerItemController* item = slot.get(); item && !list.empty()) item->Show(list);
  };
  if (GameConfig::CLOUD_ADS_BANNER_FULL_ENABLE >= 1) give(fullScreenAdsBanner, full);
  give(homeAdsBanner, home);
  give(supportAdsBanner, support);
  const auto forceUpdate = banners.BannersOfKind(kForceUpdateKind, clicked);
  give(forceUpdateBanner, forceUpdate);
  // The first of each kind was put on view (an empty kind names no banner
  // and the store counts nothing for it); the force-update slot shows its
  // first only when this build is older than it.
  std::vector<std::string> viewed;
  for (const auto* list : {&full, &home, &support})
    if (!list->empty()) viewed.push_back(list->front().id);
  if (!forceUpdate.empty() && ForceUpdateNotice::NeedsUpdate(forceUpdate.front()))
    viewed.push_back(forceUpdate.front().id);
  store.CountBannerViews(viewed);
}

}  // namespace game
