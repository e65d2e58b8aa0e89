/*
 * Stands in for an ad network by writing requests down and answering none by itself. Views and ads
 * created here append to the same log as the service, so its lines keep the order of calls across
 * all of them. A load waits in pending_ until CompleteLoad or FailLoad takes it out, and
 * Initialize waits for CompleteInitialize in the same way.
 */
#include "platform/ads/FakeAdsService.h"

#include <algorithm>

namespace platform {

void FakeBannerView::Load() {
  ++loadCount;
  log_->push_back("Banner.Load " + adUnitId);
}
void FakeBannerView::Show() {
  visible = true;
  log_->push_back("Banner.Show " + adUnitId);
}
void FakeBannerView::Hide() {
  visible = false;
  log_->push_back("Banner.Hide " + adUnitId);
}
void FakeBannerView::Destroy() {
  destroyed = true;
  visible = false;
  log_->push_back("Banner.Destroy " + adUnitId);
}

// Records the call even when CanShowAd is false, and raises no event.
void FakeFullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
  ++showCount;
  rewardCallback = std::move(onReward);
  log_->push_back(std::string("Show ") + AdFormatName(format) + " " + adUnitId);
}
void FakeFullScreenAd::Destroy() {
  destroyed = true;
  log_->push_back(std::string("Destroy ") + AdFormatName(format) + " " + adUnitId);
}
// The callback is kept after the call, so a second grant reaches it again; before any Show this
// does nothing.
void FakeFullScreenAd::GrantReward(AdReward reward) {
  if (rewardCallback) rewardCallback(reward);
}

FakeAdsService::FakeAdsService() : log_(std::make_shared<CallLog>()) {}

void FakeAdsService::Initialize(std::function<void()> onComplete) {
  log_->push_back("Initialize");
  initCallback_ = std::move(onComplete);
}

void FakeAdsService::CompleteInitialize() {
  initialized_ = true;
  // Cleared before it runs, so a repeated call finds nothing to run. The flag is already true by
  // the time the callback looks at it.
  auto cb = std::move(initCallback_);
  initCallback_ = nullptr;
  if (cb) cb();
}

void FakeAdsService::SetApplicationVolume(float volume) {
  volume_ = volume;
  // std::to_string writes six decimals: 0.5 is logged as "SetApplicationVolume 0.500000".
  log_->push_back("SetApplicationVolume " + std::to_string(volume));
}

std::shared_ptr<BannerView> FakeAdsService::CreateBanner(const std::string& adUnitId, AdSize size,
                                                         BannerPosition position) {
  auto view = std::make_shared<FakeBannerView>(log_);
  view->adUnitId = adUnitId;
  view->size = size;
  view->position = position;
  banners.push_back(view);
  // With the default adaptiveSize and unit "b" at the bottom the line reads "CreateBanner b 392x61
  // adaptive bottom".
  log_->push_back("CreateBanner " + adUnitId + " " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                  (size.adaptive ? " adaptive" : "") + (position == BannerPosition::Bottom ? " bottom" : " top"));
  return view;
}

void FakeAdsService::Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) {
  log_->push_back(std::string("Load ") + AdFormatName(format) + " " + adUnitId);
  pending_.push_back(PendingLoad{format, adUnitId, std::move(onLoaded)});
}

std::shared_ptr<FakeFullScreenAd> FakeAdsService::CompleteLoad(AdFormat format) {
  // Load appends at the back, so the first match from the front is the oldest; loads of other
  // formats keep their places.
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingLoad& p) { return p.format == format; });
  if (it == pending_.end()) return nullptr;
  // Taken out before the callback runs, because the callback may call Load, and growing pending_
  // would invalidate the iterator.
  PendingLoad load = std::move(*it);
  pending_.erase(it);
  auto ad = std::make_shared<FakeFullScreenAd>(log_);
  ad->format = format;
  ad->adUnitId = load.adUnitId;
  if (load.callback) load.callback(ad, std::nullopt);
  return ad;
}

bool FakeAdsService::FailLoad(AdFormat format, AdError error) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const PendingLoad& p) { return p.format == format; });
  if (it == pending_.end()) return false;
  PendingLoad load = std::move(*it);
  pending_.erase(it);
  if (load.callback) load.callback(nullptr, error);
  return true;
}

size_t FakeAdsService::PendingLoads(AdFormat format) const {
  return static_cast<size_t>(
      std::count_if(pending_.begin(), pending_.end(), [&](const PendingLoad& p) { return p.format == format; }));
}

}  // namespace platform
