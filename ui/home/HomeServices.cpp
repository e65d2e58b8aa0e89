#include "ui/home/HomeServices.h"

#include <cctype>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/routines/Routines.h"
#include "engine/threads/MainThread.h"
#include "online/remote/GeoCountry.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {
// App-open ads from the platform's ad service. The first launches ask for
// none, so a new player is not greeted by an advertisement.
class PlatformAppOpenAds : public IAppOpenAds {
 public:
  void AppOpen_LoadAds(std::function<void()> onLoaded) override {
    if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::NUMBER_TIME_PLAY_GAME_CAN_SHOW_OPEN_ADS) return;
    auto* self = this;
    platform::PlatformServices::ads().Load(
        platform::AdFormat::AppOpen, GameConfig::AD_NETWORK_OPEN_ADS_ID,
        [self, onLoaded](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
          if (error || !ad) return;
          // The service may answer from its own thread.
          engine::MainThread::Post([self, ad, onLoaded] {
            self->loaded_ = ad;
            if (onLoaded) onLoaded();
          });
        });
  }
  void AppOpen_ShowAdIfAvailable(bool) override {
    if (loaded_ && loaded_->CanShowAd()) loaded_->Show();
    loaded_.reset();
  }

 private:
  std::shared_ptr<platform::FullScreenAd> loaded_;
};

// The country the geolocation service places the device's address in. Only
// a successful two-letter code counts: it is stored and shown to support.
class GeoCountryLookup : public ICountryLookup {
 public:
  void GetCurrentGeoCountry(std::function<void(std::optional<std::string>)> onDone) override {
    engine::Routines::StartDetached(GeoCountry::GetCurrentGeoCountry([onDone](bool success, const std::string& code) {
      const bool ok = success && code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
                      std::isupper(static_cast<unsigned char>(code[1]));
      if (onDone) onDone(ok ? std::optional<std::string>(code) : std::nullopt);
    }));
  }
};
}  // namespace

IAppOpenAds& HomeServices::AppOpenAds() {
  if (appOpenAds) return *appOpenAds;
  static PlatformAppOpenAds platformAds;
  return platformAds;
}

ICountryLookup& HomeServices::CountryLookup() {
  if (countryLookup) return *countryLookup;
  static GeoCountryLookup geo;
  return geo;
}

// The game's wiring fills both; a start without one says which.
void HomeServices::CheckForUpdate() {
  if (!updateCheck) {
    engine::Debug::LogError("HomeServices::updateCheck is not installed");
    return;
  }
  updateCheck->CheckForUpdate();
}

void HomeServices::CheckPlayerInfoCloud() {
  if (!checkPlayerInfoCloud) {
    engine::Debug::LogError("HomeServices::checkPlayerInfoCloud is not installed");
    return;
  }
  checkPlayerInfoCloud();
}

std::vector<BannerData> HomeServices::WeekBanners() {
  if (!weekBanners) {
    engine::Debug::LogError("HomeServices::weekBanners is not installed");
    return {};
  }
  return weekBanners();
}

void HomeServices::DesignEvent(const std::string& name) {
  platform::PlatformServices::analytics().NewDesignEvent(name);
}

bool HomeServices::IsOpenableLink(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Plain http could be rewritten on the way: only https and the store open.
  return scheme == "https" || scheme == "market";
}

void HomeServices::OpenAdvertisedLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    engine::Debug::LogWarning("An advertised link was not opened: only https and store links are");
    return;
  }
  // A store link opens the store's page for that app.
  const std::string store = "market://details?id=";
  if (url.rfind(store, 0) == 0) {
    engine::Application::OpenURL(GameConfig::STORE_APP_DETAILS_URL + url.substr(store.size()));
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace game
