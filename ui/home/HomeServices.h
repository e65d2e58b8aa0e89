#pragma once
// What the home, mode and week screens reach outside themselves: the
// app-open advertisement, the country lookup, the update notice, the cloud
// profile check and the cross-promotion week banners. The update notice and
// the profile check are the game's to install; the others have a working
// default here. Tests install recording doubles.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/ads/banners/BannerData.h"

namespace game {

// The app-open advertisement shown while the game starts.
class IAppOpenAds {
 public:
  virtual ~IAppOpenAds() = default;
  // Asks for an ad; onLoaded runs (on the main thread) only once one is loaded.
  virtual void AppOpen_LoadAds(std::function<void()> onLoaded) = 0;
  virtual void AppOpen_ShowAdIfAvailable(bool isShowLoading) = 0;
};

// The device's country, looked up once.
class ICountryLookup {
 public:
  virtual ~ICountryLookup() = default;
  // onDone(code) on success, onDone(none) when the lookup failed.
  virtual void GetCurrentGeoCountry(std::function<void(std::optional<std::string>)> onDone) = 0;
};

// The forced and new-version notice of the mode hub.
class IUpdateCheck {
 public:
  virtual ~IUpdateCheck() = default;
  virtual void CheckForUpdate() = 0;
};

class HomeServices {
 public:
  // None: the platform's ad service (no request during the first launches).
  static inline std::shared_ptr<IAppOpenAds> appOpenAds;
  // None: the region of the device's system language ("en_US" gives "US").
  static inline std::shared_ptr<ICountryLookup> countryLookup;
  // The forced and new-version notice (the game's ForceUpdateNotice); none
  // logs an error naming the slot.
  static inline std::shared_ptr<IUpdateCheck> updateCheck;
  // Checks and updates the player's cloud profile; none logs an error naming
  // the slot.
  static inline std::function<void()> checkPlayerInfoCloud;
  // The cross-promotion banners of weeks this game lacks, shown after its
  // own weeks (the game's banner slots); none logs an error naming the slot
  // and shows no banner.
  static inline std::function<std::vector<BannerData>()> weekBanners;

  static IAppOpenAds& AppOpenAds();
  static ICountryLookup& CountryLookup();
  static void CheckForUpdate();
  static void CheckPlayerInfoCloud();
  static std::vector<BannerData> WeekBanners();
  // A design event to the platform's analytics service.
  static void DesignEvent(const std::string& name);
  // Opens an advertised or operator link only for https or the store scheme.
  static bool IsOpenableLink(const std::string& url);
  // Opens it when it is openable ("market://details?id=" goes to the store's
  // page); a warning otherwise.
  static void OpenAdvertisedLink(const std::string& url);
};

}  // namespace game
