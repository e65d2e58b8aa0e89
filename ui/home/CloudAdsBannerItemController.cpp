/*
 * Drives one banner slot through two counters: currentIndex is the running number the paging
 * buttons step, and current_ is the position in the list that Page derives from it. Taps read the
 * banner through CurrentBanner, so they act on what current_ points at. Showing a list does not
 * count a view, since CloudAdsBannerController counts the first banner of each kind itself; Page
 * counts the ones that follow.
 */
#include "ui/home/CloudAdsBannerItemController.h"

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/log/DebugLogger.h"
#include "engine/files/SafePath.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/analytics/AnalyticsHub.h"
#include "ui/home/HomeServices.h"

namespace game {

void CloudAdsBannerItemController::Show(const std::vector<std::shared_ptr<CloudAdsBanner>>& list) {
  banners = list;
  // An empty list leaves the slot's visibility and current_ as they were; CurrentBanner's range
  // check then yields null, so a tap does nothing.
  if (banners.empty()) return;
  current_ = 0;
  Show(banners.front());
}

void CloudAdsBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
  if (!banner) return;
  if (engine::Text* label = content.get()) label->text = TextTranslator::InPlayerLanguage(banner->Content);
  gameObject()->SetActive(true);
  if (banner->HasIcon())
    if (ImageLoader* icon = iconLoader.get()) {
      icon->gameObject()->SetActive(true);
      LoadPicture(icon, banner->IconUrl, banner->Id, "icon");
    }
  if (ImageLoader* back = backgroundLoader.get()) {
    if (banner->BackgroundUrl.empty()) back->gameObject()->SetActive(false);
    else LoadPicture(back, banner->BackgroundUrl, banner->Id, "bg");
  }
}

void CloudAdsBannerItemController::LoadPicture(ImageLoader* loader, const std::string& url, const std::string& id,
                                               const char* part) {
  // A delivered id names a folder only when it is a plain name.
  const std::string cache = engine::SafePath::IsSafeId(id)
                                ? std::string(kCacheImageFolder) + "/" + id + "/" + part + ".picture"
                                : std::string();
  // Id "b12" with part "icon" is kept at CloudBannerImage/b12/icon.picture. An id that fails the
  // check gives an empty path, and zero hours go with it.
  loader->LoadFromUrl(url, cache, cache.empty() ? 0 : GameConfig::BANNER_IMAGE_CACHE_IN_HOURS);
}

std::shared_ptr<CloudAdsBanner> CloudAdsBannerItemController::CurrentBanner() const {
  if (current_ < 0 || current_ >= static_cast<int>(banners.size())) return nullptr;
  return banners[static_cast<size_t>(current_)];
}

void CloudAdsBannerItemController::Page(int index) {
  if (banners.empty()) return;
  const int n = static_cast<int>(banners.size());
  // C++'s % keeps the sign, so n is added before the second %: with 3 banners, index -1 gives -1 +
  // 3 = 2, the last one, and index 4 gives 1.
  current_ = ((index % n) + n) % n;
  const std::shared_ptr<CloudAdsBanner> shown = banners[static_cast<size_t>(current_)];
  Show(shown);
  // Paging puts a banner before the player's eyes: a view, not a click.
  if (shown) AdsBannerStore::Get().CountBannerViews({shown->Id});
}

void CloudAdsBannerItemController::OnNextButtonClicked() { Page(++currentIndex); }

void CloudAdsBannerItemController::OnPrevButtonClicked() {
  if (banners.empty()) return;
  // Stepping back from 0 jumps to a high number that still lands on the last banner: with 3
  // banners, 2999 % 3 = 2. The counter thus stays non-negative, and further steps back go on to
  // 2998, position 1.
  currentIndex = currentIndex == 0 ? static_cast<int>(banners.size()) * 1000 - 1 : currentIndex - 1;
  Page(currentIndex);
}

void CloudAdsBannerItemController::LogClick(const CloudAdsBanner& banner) {
  DebugLogger::LogInfo("On banner clicked: " + banner.AdsId + ", " + banner.GetGamePackageId());
}

void CloudAdsBannerItemController::NoteClick(CloudAdsBanner& banner) {
  LogClick(banner);
  banner.OnClick();
}

void CloudAdsBannerItemController::ReportClick(const CloudAdsBanner& banner) {
  if (AnalyticsHub::Instance().BannerAdsEvent) AnalyticsHub::Instance().BannerAdsEvent->OnClick(banner.AdsId);
}

void CloudAdsBannerItemController::OnClick() {
  // The shared pointer is a copy, so the banner outlives the calls below even if they replace the
  // list.
  const std::shared_ptr<CloudAdsBanner> banner = CurrentBanner();
  if (!banner) return;
  NoteClick(*banner);
  HomeServices::OpenAdvertisedLink(banner->GameUrl);
  ReportClick(*banner);
}

void CloudAdsBannerItemController::MatchedGameClick() {
  const std::shared_ptr<CloudAdsBanner> banner = CurrentBanner();
  if (!banner) return;
  NoteClick(*banner);
  const bool listened =
      onMatchedGameClicked.runtimeListenerCount() > 0 || onMatchedGameClicked.GetPersistentEventCount() > 0;
  // A banner of this game opens its address as well when nobody listens, so the tap still leads
  // somewhere.
  if (banner->IsMatchedGame() && listened) {
    onMatchedGameClicked.Invoke(MatchedGameEventModel{"FreePlay", banner->screenId});
  } else {
    HomeServices::OpenAdvertisedLink(banner->GameUrl);
  }
  ReportClick(*banner);
}

void CloudAdsBannerItemController::RemapRefs(const RefRemap& remap) {
  remap(iconLoader);
  remap(content);
  remap(backgroundLoader);
  remap(btnNext);
  remap(btnPrev);
  onMatchedGameClicked.RemapRefs(remap);
}

}  // namespace game
