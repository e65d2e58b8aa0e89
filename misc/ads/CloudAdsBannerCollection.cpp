/*
 * Stamps a delivery with the current time, checks the shape of a received one and tells when it is
 * too old. NowText and Expired must keep using the same format and culture, or a stamp written by
 * one would not parse in the other.
 */
#include "misc/ads/CloudAdsBannerCollection.h"

#include "base/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "online/clients/BackendRecords.h"

namespace game {

std::string CloudAdsBannerCollection::NowText() {
  return engine::DateTime::Now().ToString(kDateFormat, engine::Culture::Invariant);
}

bool CloudAdsBannerCollection::IsWellFormed(const engine::JsonNode& root) {
  if (!root.IsObject() || !IsArrayOfObjects(root["banners"], false)) return false;
  const engine::JsonNode& orders = root["bannerOrders"];
  const engine::JsonNode& date = root["savedDate"];
  return (orders.IsMissing() || orders.IsArray()) && (date.IsMissing() || date.IsString());
}

CloudAdsBannerCollection CloudAdsBannerCollection::ExpiredCollection() {
  CloudAdsBannerCollection c;
  c.alwaysExpired = true;
  return c;
}

bool CloudAdsBannerCollection::Expired() const {
  if (alwaysExpired) return true;
  // With no date there is no age to measure, so the delivery counts as fresh.
  if (savedDate.empty()) return false;
  auto saved = engine::DateTime::TryParseExact(savedDate, kDateFormat, engine::Culture::Invariant);
  if (!saved) {
    engine::Debug::LogError("Invalid parse date");
    // An unreadable date counts as expired rather than fresh.
    return true;
  }
  // The hours are fractional: 90 minutes count as 1.5.
  const double hours = (engine::DateTime::Now() - *saved).TotalHours();
  return hours >= GameConfig::CLOUD_ADS_BANNER_EXPIRED_HOURS;
}

}  // namespace game
