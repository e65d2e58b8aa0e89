/*
 * Keeps a bottom banner for each run and raises onSizeChanged when it is shown or hidden. Loading
 * ends some time after Show, so Show only records the wish and OnLoaded acts on it. An area
 * installed for the run takes precedence over the platform's banner in Current.
 */
#include "core/play/ui/PlayBannerArea.h"

#include "engine/objects/GameRun.h"
#include "platform/PlatformServices.h"
#include "platform/ads/AdsService.h"

namespace game {

namespace {
struct BannerAreaOfRun {
  IBannerArea* installed = nullptr;
  PlatformBannerArea platform;
};
BannerAreaOfRun& ThisRun() { return engine::GameRun::Part<BannerAreaOfRun>(); }
}  // namespace

float PlatformBannerArea::HeightPixels() const { return shown_ && view_ ? view_->GetHeightInPixels() : 0.0f; }

void PlatformBannerArea::Show() {
  wanted_ = true;
  if (!view_) {
    platform::AdsService& ads = platform::PlatformServices::ads();
    view_ = ads.CreateBanner(adUnitId, ads.GetAdaptiveBannerSize(), platform::BannerPosition::Bottom);
    if (!view_) return;
    // The view may outlive this area's banner (a Reset): it checks which view loaded.
    std::weak_ptr<platform::BannerView> weak = view_;
    view_->onLoaded = [this, weak] {
      if (weak.lock() == view_) OnLoaded();
    };
    view_->Load();
    return;
  }
  // The view is already made and loaded but was hidden; it is shown again without a new load.
  if (loaded_ && !shown_) OnLoaded();
}

void PlatformBannerArea::OnLoaded() {
  loaded_ = true;
  // Hide may have come while the banner was loading; the load is remembered but nothing is shown.
  if (!wanted_ || shown_) return;
  view_->Show();
  shown_ = true;
  onSizeChanged.Invoke();
}

void PlatformBannerArea::Hide() {
  wanted_ = false;
  if (!shown_) return;
  if (view_) view_->Hide();
  shown_ = false;
  onSizeChanged.Invoke();
}

void PlatformBannerArea::Reset() {
  if (view_) {
    // The handler captures this area, so it is removed before the view is let go.
    view_->onLoaded = nullptr;
    view_->Destroy();
  }
  view_.reset();
  loaded_ = wanted_ = shown_ = false;
}

IBannerArea*& PlayBannerArea::Installed() { return ThisRun().installed; }

IBannerArea& PlayBannerArea::Current() {
  BannerAreaOfRun& run = ThisRun();
  return run.installed ? *run.installed : run.platform;
}

PlatformBannerArea& PlayBannerArea::PlatformBanner() { return ThisRun().platform; }

}  // namespace game
