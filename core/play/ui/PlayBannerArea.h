#pragma once
// The strip at the bottom of the screen an advertising banner takes: its
// height in pixels, whether a banner is shown, and a notice when either
// changes. The play keeps its tap line clear of it.
#include <memory>
#include <string>

#include "engine/objects/Event.h"

namespace platform {
class BannerView;
}

namespace game {

class IBannerArea {
 public:
  virtual ~IBannerArea() = default;
  virtual float HeightPixels() const = 0;
  virtual bool IsShown() const = 0;
  // Raised when the banner's size or visibility changes.
  engine::Event<> onSizeChanged;
};

// The platform advertising service's bottom banner: made and loaded on the
// first Show, shown once loaded, hidden on Hide.
class PlatformBannerArea : public IBannerArea {
 public:
  std::string adUnitId = "play-banner";
  float HeightPixels() const override;
  bool IsShown() const override { return shown_; }
  void Show();
  void Hide();
  // Drops the banner (its run ends, or a new platform service gives a new one).
  void Reset();
  PlatformBannerArea() = default;
  PlatformBannerArea(const PlatformBannerArea&) = delete;
  PlatformBannerArea& operator=(const PlatformBannerArea&) = delete;
  ~PlatformBannerArea() override { Reset(); }

 private:
  void OnLoaded();
  std::shared_ptr<platform::BannerView> view_;
  bool loaded_ = false;
  bool wanted_ = false;
  bool shown_ = false;
};

// The run's banner area (GameRun): the game's wiring puts the ad manager's
// in, a play or a test its own; none: the platform banner.
struct PlayBannerArea {
  static IBannerArea*& Installed();
  static IBannerArea& Current();
  static PlatformBannerArea& PlatformBanner();
};

}  // namespace game
