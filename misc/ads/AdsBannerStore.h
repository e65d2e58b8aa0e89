#pragma once
// What the cross-promotion banners remember on the device: view and click
// counters since they were last sent (at most 100 banners), the banners
// ever clicked, the last delivered collection and when counters were last
// sent. Everything lives in the stored settings; stored text that does not
// read back counts as nothing stored.
#include <string>
#include <vector>

#include "base/store/PrefsStoreBase.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/reflect/Fields.h"
#include "misc/ads/CloudAdsBannerCollection.h"

namespace game {

struct BannerCounter {
  std::string bannerId;
  int clicked = 0;
  int viewed = 0;
  static void DescribeFields(engine::FieldList<BannerCounter>& f) {
    f.Add("bannerId", &BannerCounter::bannerId);
    f.Add("clicked", &BannerCounter::clicked);
    f.Add("viewed", &BannerCounter::viewed);
  }
};

struct BannerCounterCollection {
  std::vector<BannerCounter> bannerCounters;
  static void DescribeFields(engine::FieldList<BannerCounterCollection>& f) {
    f.Add("bannerCounters", &BannerCounterCollection::bannerCounters);
  }
};

class IAdsBannerStore : public IAdsBannerStorage {
 public:
  virtual void MarkBannerClicked(const std::string& bannerId) = 0;
  virtual bool IsBannerClicked(const std::string& bannerId) = 0;
  virtual void CountBannerViews(const std::vector<std::string>& bannerIds) = 0;
  virtual BannerCounterCollection GetBannerCounters() = 0;
  virtual std::vector<BannerCounter> TakeBannerCounters() = 0;
  // Gives back counters taken for a submission that failed.
  virtual void ReturnBannerCounters(const std::vector<BannerCounter>& counters) = 0;
  virtual CloudAdsBannerCollection GetCachedBanners() = 0;
  virtual void SaveCachedBanners(const CloudAdsBannerCollection& banners) = 0;
  virtual void MarkBannerEventsSubmitted() = 0;
  virtual bool CanSubmitBannerEvents() = 0;
};

class AdsBannerStore : public PrefsStoreBase, public IAdsBannerStore {
 public:
  static constexpr const char* kCountersKey = "GetBannerCounters_key";
  static constexpr const char* kClickedKeyPrefix = "BannerClickedKey_";
  static constexpr const char* kCacheKey = "AdsBannersCacheKey";
  static constexpr const char* kSubmittedKey = "SaveBannerEventSubmittionDate_Key";
  static constexpr const char* kSubmittedFormat = "MM/dd/yyyy HH:mm";
  static constexpr size_t kMaxCounters = 100;

  void MarkBannerClicked(const std::string& bannerId) override;
  bool IsBannerClicked(const std::string& bannerId) override;
  void CountBannerViews(const std::vector<std::string>& bannerIds) override;
  BannerCounterCollection GetBannerCounters() override;
  std::vector<BannerCounter> TakeBannerCounters() override;
  void ReturnBannerCounters(const std::vector<BannerCounter>& counters) override;
  CloudAdsBannerCollection GetCachedBanners() override;
  void SaveCachedBanners(const CloudAdsBannerCollection& banners) override;
  void MarkBannerEventsSubmitted() override;
  bool CanSubmitBannerEvents() override;

  // The registry's factory for the game's one store.
  static void Register();
  // The registered store.
  static IAdsBannerStore& Get();

 private:
  enum class Kind { View, Click };
  void CountBannerEvents(Kind kind, const std::vector<std::string>& bannerIds);
  void StoreCounters(const BannerCounterCollection& counters);
};

}  // namespace game
