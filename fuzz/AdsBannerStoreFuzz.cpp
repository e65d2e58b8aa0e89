// The banner store's stored texts are outside data once a device's settings
// file is edited or restored: counters, the cached collection and the
// submission stamp. Each reads as a value or as nothing stored; none throws.
#include <string>

#include "engine/settings/Settings.h"
#include "fuzz/FuzzEngine.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/ads/CloudAdsBanner.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  game::AdsBannerStore store;
  engine::Settings::SetString(game::AdsBannerStore::kCountersKey, text);
  engine::Settings::SetString(game::AdsBannerStore::kCacheKey, text);
  engine::Settings::SetString(game::AdsBannerStore::kSubmittedKey, text);
  store.CountBannerViews({"a", "", "b"});
  (void)store.TakeBannerCounters();
  const game::CloudAdsBannerCollection cached = store.GetCachedBanners();
  (void)cached.Expired();
  (void)game::BannersOfKind<game::HomeAdsBanner>(cached);
  (void)store.CanSubmitBannerEvents();
  return 0;
}
