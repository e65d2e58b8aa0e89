/*
 * Plays the part of an ad network on this machine, with the configured outcome deciding how loads
 * and shows end. The service owns a State holding the configuration, the delivery and the latest
 * banner; banners and ads refer to it weakly, so they do not keep it alive. Results and events go
 * through the delivery, which decides when and on which thread they run. Closures hold the banner
 * or ad by shared pointer, so it outlives its owner's release until the event has run.
 */
#include "platform/ads/LocalAdsService.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/log/Debug.h"

namespace platform {
namespace {

const AdError kNoFill{3, "No fill."};
const AdError kInvalidUnit{1, "Invalid ad unit id."};

class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
 public:
  // The density is fixed at creation, so a later change of screen size does not alter the reported
  // pixel size.
  LocalBannerView(std::weak_ptr<LocalAdsService::State> state, float density)
      : state_(std::move(state)), density_(density) {}

  void Load() override {
    auto state = state_.lock();
    if (destroyed_ || !state) return;
    // Needs an object owned by a shared_ptr, which is why CreateBanner uses make_shared.
    auto self = shared_from_this();
    // An empty unit id is reported ahead of a missing fill. The Failed outcome does not stop a
    // banner from loading; NoFill and fillBanner do.
    if (adUnitId.empty() || state->config.outcome == AdOutcome::NoFill || !state->config.fillBanner) {
      AdError error = adUnitId.empty() ? kInvalidUnit : kNoFill;
      state->delivery.Deliver([self, error] {
        if (self->onLoadFailed) self->onLoadFailed(error);
      });
      return;
    }
    state->delivery.Deliver([self] {
      if (self->onLoaded) self->onLoaded();
      if (self->onImpression) self->onImpression();
    });
  }
  void Show() override {
    if (!destroyed_) visible_ = true;
  }
  void Hide() override { visible_ = false; }
  void Destroy() override {
    destroyed_ = true;
    visible_ = false;
  }
  bool visible() const { return visible_ && !destroyed_; }
  float GetHeightInPixels() const override { return destroyed_ ? 0.0f : size.height * density_; }
  float GetWidthInPixels() const override { return destroyed_ ? 0.0f : size.width * density_; }

 private:
  std::weak_ptr<LocalAdsService::State> state_;
  float density_;
  bool visible_ = false;
  bool destroyed_ = false;
};

class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
 public:
  explicit LocalFullScreenAd(std::weak_ptr<LocalAdsService::State> state) : state_(std::move(state)) {}

  bool CanShowAd() const override { return !shown_ && !destroyed_; }

  void Show(std::function<void(const AdReward&)> onReward) override {
    auto state = state_.lock();
    if (!state) return;
    // Points into the State, which the local shared_ptr above keeps alive for the whole call.
    Delivery* delivery = &state->delivery;
    auto self = shared_from_this();
    if (!CanShowAd()) {
      AdError error{4, destroyed_ ? "The ad was destroyed." : "The ad has already been shown."};
      delivery->Deliver([self, error] {
        if (self->onFailedToShow) self->onFailedToShow(error);
      });
      return;
    }
    // Set before the outcome is looked at, so a show that fails uses up the ad too, and a second
    // Show gets error 4.
    shown_ = true;
    AdOutcome outcome = state->config.outcome;
    engine::Debug::Log(std::string("Local ad shown: ") + AdFormatName(format) + " " + adUnitId + " (" +
                       AdOutcomeName(outcome) + ")");
    // The outcome is read at show time. Load creates no ad under NoFill, so that value gets here
    // only if the setting changed after loading.
    if (outcome == AdOutcome::Failed || outcome == AdOutcome::NoFill) {
      AdError error{5, "The ad failed to show."};
      delivery->Deliver([self, error] {
        if (self->onFailedToShow) self->onFailedToShow(error);
      });
      return;
    }
    bool rewarded = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    // A skipped rewarded ad still opens, pays and closes, but gives no reward; a completed
    // interstitial gives none either.
    bool grant = rewarded && outcome == AdOutcome::Completed;
    AdValue paid = state->config.paidValue;
    // Reward comes before close, as the networks send them.
    delivery->Deliver([self, onReward, grant, paid] {
      if (self->onOpened) self->onOpened();
      if (self->onImpression) self->onImpression();
      if (self->onPaid) self->onPaid(paid);
      if (grant && onReward) onReward(AdReward{"coins", 1});
      if (self->onClosed) self->onClosed();
    });
  }

  void Destroy() override { destroyed_ = true; }
  std::string GetResponseInfo() const override {
    return std::string("{\"adapter\":\"local\",\"format\":\"") + AdFormatName(format) + "\"}";
  }

 private:
  std::weak_ptr<LocalAdsService::State> state_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace

// The poster is copied into the State first and moved into the base class afterwards; the other
// order would hand the State a moved-from one.
LocalAdsService::LocalAdsService(LocalAdsConfig config, Poster poster)
    : state_(std::make_shared<State>(config, poster)) {
  set_poster(std::move(poster));
}

LocalAdsService::~LocalAdsService() = default;

void LocalAdsService::Initialize(std::function<void()> onComplete) {
  // True at once, even while the completion callback is still waiting for delivery.
  initialized_ = true;
  if (onComplete) state_->delivery.Deliver(std::move(onComplete));
}

void LocalAdsService::SetApplicationVolume(float volume) {
  // NaN is caught first because its comparisons are all false, so clamp would let it through.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

int LocalAdsConfig::ScreenWidth() const { return screenWidthPixels > 0 ? screenWidthPixels : engine::Screen::width(); }

int LocalAdsConfig::ScreenHeight() const {
  return screenHeightPixels > 0 ? screenHeightPixels : engine::Screen::height();
}

// Without a configured density, scales 2.75 at a 1080-pixel short side: a short side of 720 gives
// about 1.83. Using the shorter side keeps the result the same when the screen is turned.
float LocalAdsConfig::Density() const {
  if (density > 0) return density;
  const int shortSide = std::min(ScreenWidth(), ScreenHeight());
  return shortSide > 0 ? shortSide * 2.75f / 1080.0f : 2.75f;
}

AdSize LocalAdsService::GetAdaptiveBannerSize() const {
  const LocalAdsConfig& config = state_->config;
  const float density = config.Density();
  // At 1080x1920 with density 2.75 the width is 392 units and the ratio gives a height of 61,
  // under the screen share of 104. Turned sideways the width is 698, the ratio's 109 is cut to 90,
  // and the share of 58 decides.
  const int width = static_cast<int>(config.ScreenWidth() / density);
  // Anchored adaptive banners keep the 320x50 ratio, between 50 and 90 units
  // high, and never take more than 15% of the screen's height: a screen held
  // sideways gets a low one.
  int height = std::min(static_cast<int>(std::lround(width * 50.0 / 320.0)), 90);
  if (const int screenHeight = config.ScreenHeight(); screenHeight > 0)
    height = std::min(height, static_cast<int>(screenHeight / density * 0.15f));
  return AdSize{width, std::max(height, 50), true};
}

std::shared_ptr<BannerView> LocalAdsService::CreateBanner(const std::string& adUnitId, AdSize size,
                                                          BannerPosition position) {
  auto view = std::make_shared<LocalBannerView>(state_, state_->config.Density());
  view->adUnitId = adUnitId;
  view->size = size;
  view->position = position;
  // Only the newest banner is remembered, so ClickBanner acts on that one.
  state_->banner = view;
  return view;
}

bool LocalAdsService::ClickBanner() {
  auto view = std::dynamic_pointer_cast<LocalBannerView>(state_->banner.lock());
  // Visibility is checked now, not at delivery: a banner hidden in between still gets its click.
  if (!view || !view->visible()) return false;
  state_->delivery.Deliver([view] {
    if (view->onClicked) view->onClicked();
  });
  return true;
}

void LocalAdsService::Load(AdFormat format, const std::string& adUnitId, LoadCallback onLoaded) {
  if (!onLoaded) return;
  if (format == AdFormat::Banner || adUnitId.empty()) {
    state_->delivery.Deliver([onLoaded] { onLoaded(nullptr, kInvalidUnit); });
    return;
  }
  // Only NoFill is decided at load time; under Failed the ad loads normally and the error comes
  // from Show.
  if (state_->config.outcome == AdOutcome::NoFill) {
    state_->delivery.Deliver([onLoaded] { onLoaded(nullptr, kNoFill); });
    return;
  }
  auto ad = std::make_shared<LocalFullScreenAd>(state_);
  ad->format = format;
  ad->adUnitId = adUnitId;
  state_->delivery.Deliver([onLoaded, ad] { onLoaded(ad, std::nullopt); });
}

}  // namespace platform
