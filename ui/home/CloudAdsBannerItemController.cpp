#include "ui/home/CloudAdsBannerItemController.h"

#include <optional>

#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Uri.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/BannerText.h"
#include "misc/analytics/AnalyticsHub.h"
#include "ui/home/HomeServices.h"

namespace game {

void CloudAdsBannerItemController::Show(const std::vector<RawCloudAdsBanner>& list) {
  banners = list;
  if (banners.empty()) return;
  current_ = 0;
  Show(banners.front());
}

void CloudAdsBannerItemController::Show(const RawCloudAdsBanner& banner) {
  if (engine::Text* label = content.get()) label->text = BannerText::Resolve(banner.text);
  gameObject()->SetActive(true);
  if (!banner.imageUrl.empty())
    if (ImageLoader* icon = iconLoader.get()) {
      icon->gameObject()->SetActive(true);
      LoadPicture(icon, banner.imageUrl, banner.id, "icon");
    }
  if (ImageLoader* back = backgroundLoader.get()) {
    if (banner.bgUrl.empty()) back->gameObject()->SetActive(false);
    else LoadPicture(back, banner.bgUrl, banner.id, "bg");
  }
}

void CloudAdsBannerItemController::LoadPicture(ImageLoader* loader, const std::string& url, const std::string& id,
                                               const char* part) {
  // A delivered id names a folder only when it is a plain name.
  const std::string cache = engine::SafePath::IsSafeId(id)
                                ? std::string(kCacheImageFolder) + "/" + id + "/" + part + ".picture"
                                : std::string();
  loader->LoadFromUrl(url, cache, cache.empty() ? 0 : GameConfig::BANNER_IMAGE_CACHE_IN_HOURS);
}

const RawCloudAdsBanner* CloudAdsBannerItemController::CurrentBanner() const {
  if (current_ < 0 || current_ >= static_cast<int>(banners.size())) return nullptr;
  return &banners[static_cast<size_t>(current_)];
}

void CloudAdsBannerItemController::Page(int index) {
  if (banners.empty()) return;
  const int n = static_cast<int>(banners.size());
  current_ = ((index % n) + n) % n;
  const RawCloudAdsBanner& shown = banners[static_cast<size_t>(current_)];
  Show(shown);
  // Paging puts a banner before the player's eyes: a view, not a click.
  AdsBannerStore::Get().CountBannerViews({shown.id});
}

void CloudAdsBannerItemController::OnNextButtonClicked() { Page(++currentIndex); }

void CloudAdsBannerItemController::OnPrevButtonClicked() {
  if (banners.empty()) return;
  currentIndex = currentIndex == 0 ? static_cast<int>(banners.size()) * 1000 - 1 : currentIndex - 1;
  Page(currentIndex);
}

std::string CloudAdsBannerItemController::TargetPackageId(const std::string& url) {
  if (url.empty()) return "";
  const std::optional<engine::Uri> uri = engine::Uri::TryParse(url);
  if (!uri) {
    engine::Debug::LogError("A banner's link is not an absolute address; no package read from it");
    return "";
  }
  for (const auto& [name, value] : engine::Uri::ParseQuery(uri->query))
    if (name == "id") return value;
  return "";
}

bool CloudAdsBannerItemController::IsTargetThisApp(const RawCloudAdsBanner& banner) {
  const std::string target = TargetPackageId(banner.url);
  return !target.empty() && target == engine::Application::identifier;
}

void CloudAdsBannerItemController::NoteClick(const RawCloudAdsBanner& banner) {
  DebugLogger::LogInfo("On banner clicked: " + banner.adsId + ", " + TargetPackageId(banner.url));
  AdsBannerStore::Get().MarkBannerClicked(banner.id);
}

void CloudAdsBannerItemController::ReportClick(const RawCloudAdsBanner& banner) {
  if (AnalyticsHub::Instance().BannerAdsEvent) AnalyticsHub::Instance().BannerAdsEvent->OnClick(banner.adsId);
}

void CloudAdsBannerItemController::OnClick() {
  const RawCloudAdsBanner* banner = CurrentBanner();
  if (!banner) return;
  const RawCloudAdsBanner shown = *banner;
  NoteClick(shown);
  HomeServices::OpenAdvertisedLink(shown.url);
  ReportClick(shown);
}

void CloudAdsBannerItemController::MatchedGameClick() {
  const RawCloudAdsBanner* banner = CurrentBanner();
  if (!banner) return;
  const RawCloudAdsBanner shown = *banner;
  NoteClick(shown);
  const bool listened =
      onMatchedGameClicked.runtimeListenerCount() > 0 || onMatchedGameClicked.GetPersistentEventCount() > 0;
  if (IsTargetThisApp(shown) && listened) {
    onMatchedGameClicked.Invoke(MatchedGameEventModel{"FreePlay", shown.screenId});
  } else {
    HomeServices::OpenAdvertisedLink(shown.url);
  }
  ReportClick(shown);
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
