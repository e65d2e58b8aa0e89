#pragma once
// One delivery of the operators' cross-promotion banners, as the banner
// service answers it and as the device caches it. Its age decides whether
// it must be fetched again. Its banners are typed by online/ads/CloudAdsBanner.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/json/JsonNode.h"
#include "engine/reflect/Fields.h"

namespace game {

struct CloudAdsBannerCollection {
  std::vector<RawCloudAdsBanner> banners;
  std::vector<std::string> bannerOrders;
  // One invariant form, whatever the device's culture: "MM/dd/yyyy HH:mm:ss".
  std::string savedDate = NowText();
  // The empty stand-in for "nothing cached": always expired.
  bool alwaysExpired = false;

  static constexpr const char* kDateFormat = "MM/dd/yyyy HH:mm:ss";
  static std::string NowText();

  bool Expired() const;

  static CloudAdsBannerCollection ExpiredCollection();
  // A delivery as the banner service sends it: an object whose banners are
  // objects, its orders a list and its date a text (each when present).
  static bool IsWellFormed(const engine::JsonNode& root);

  static void DescribeFields(engine::FieldList<CloudAdsBannerCollection>& f) {
    f.Add("banners", &CloudAdsBannerCollection::banners);
    f.Add("bannerOrders", &CloudAdsBannerCollection::bannerOrders);
    f.Add("savedDate", &CloudAdsBannerCollection::savedDate);
  }
};

}  // namespace game
