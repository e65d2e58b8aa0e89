#pragma once
// Ads on this machine: every ad "shows" at once and ends with the configured
// outcome; a banner fills only when asked for. Nothing leaves the process.
#include <memory>

#include "platform/ads/AdsService.h"

namespace platform {

struct LocalAdsConfig {
  AdOutcome outcome = AdOutcome::Completed;
  DeliveryMode delivery = DeliveryMode::Immediate;
  // The device's screen as it is held now; 0: the screen the game draws on.
  int screenWidthPixels = 0;
  int screenHeightPixels = 0;
  // Pixels per density-independent unit; 0: a phone's, whose short side
  // spans 1080 pixels at 2.75 of them.
  float density = 0;
  AdValue paidValue{"USD", 1500};
  // A banner fills (and the game draws it at the screen's bottom) only when
  // asked for with an outcome on the command line: a run that names none has
  // no banner, so its screens keep only the bare strip and lay out whole.
  bool fillBanner = false;

  int ScreenWidth() const;
  int ScreenHeight() const;
  float Density() const;
};

class LocalAdsService : public AdsService {
 public:
  explicit LocalAdsService(LocalAdsConfig config = {}, Poster poster = {});
  ~LocalAdsService() override;

  void Initialize(std::function<void()> onComplete) override;
  bool isInitialized() const override { return initialized_; }
  void SetApplicationVolume(float volume) override;
  float applicationVolume() const override { return volume_; }
  AdSize GetAdaptiveBannerSize() const override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, BannerPosition position) override;
  void Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) override;

  // The outcome may change between shows; it is read when a load or show starts.
  AdOutcome outcome() const { return state_->config.outcome; }
  void set_outcome(AdOutcome o) { state_->config.outcome = o; }
  const LocalAdsConfig& config() const { return state_->config; }
  // A tap on the banner on screen: its click event, delivered as the
  // service delivers; false when no banner shows.
  bool ClickBanner();
  // Waits until events handed to the worker have been delivered.
  void FlushEvents() { state_->delivery.Flush(); }
  Delivery& delivery() { return state_->delivery; }

  struct State {
    State(LocalAdsConfig c, Poster p) : config(c), delivery(c.delivery, std::move(p)) {}
    LocalAdsConfig config;
    Delivery delivery;
    std::weak_ptr<BannerView> banner;  // the last one made
  };

 private:
  // Handles hold it weakly: once the service is gone they go quiet, and the
  // worker thread never ends up owning (and joining) itself.
  std::shared_ptr<State> state_;
  bool initialized_ = false;
  float volume_ = 1.0f;
};

}  // namespace platform
