/*
 * Keeps click marks, event counters, the cached banner collection and the time of the last
 * submission as separate settings values. Each counter change is a read-modify-write of one JSON
 * text: GetBannerCounters loads it, the change is made in memory and StoreCounters writes it back.
 * For a submission, TakeBannerCounters empties the stored counters, and ReturnBannerCounters
 * merges them back if it fails. Register hands the registry a factory, and Get asks the registry
 * for the store.
 */
#include "misc/ads/AdsBannerStore.h"

#include <limits>

#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"

namespace game {

namespace {
// An empty id names no banner: it is never counted or marked.
bool BannerIdUsable(const std::string& id) { return !id.empty(); }

// A count stops at the largest int: an edited settings file can store one
// there, and one more would overflow.
void CountUp(int& count, int more) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // The limit is moved instead of the count, so the test itself cannot overflow: with count at
  // 2147483647 and more at 1, count exceeds 2147483646 and stays at the limit.
  if (more > 0 && count > kMost - more) count = kMost;
  else if (more < 0 && count < kLeast - more) count = kLeast;
  else count += more;
}
}  // namespace

void AdsBannerStore::MarkBannerClicked(const std::string& bannerId) {
  if (!BannerIdUsable(bannerId)) return;
  // The mark and the count are kept apart: taking the counters for a submission leaves the mark,
  // so the banner still reads as clicked.
  SetValue(kClickedKeyPrefix + bannerId, StoredValue(1));
  CountBannerEvents(Kind::Click, {bannerId});
}

bool AdsBannerStore::IsBannerClicked(const std::string& bannerId) {
  return BannerIdUsable(bannerId) && GetValue<int>(kClickedKeyPrefix + bannerId, 0) > 0;
}

void AdsBannerStore::CountBannerViews(const std::vector<std::string>& bannerIds) {
  CountBannerEvents(Kind::View, bannerIds);
}

BannerCounterCollection AdsBannerStore::GetBannerCounters() {
  const std::string text = GetValue(kCountersKey, "");
  if (text.empty()) return {};
  auto read = engine::Json::FromJson<BannerCounterCollection>(text);
  if (!read) {
    engine::Debug::LogWarning("The stored banner counters do not read; starting afresh");
    // The damaged text stays stored until the next StoreCounters replaces it or a take deletes it.
    return {};
  }
  return *read;
}

std::vector<BannerCounter> AdsBannerStore::TakeBannerCounters() {
  // Read before the key is deleted; from then on the caller holds the only copy.
  BannerCounterCollection counters = GetBannerCounters();
  engine::Settings::DeleteKey(kCountersKey);
  return counters.bannerCounters;
}

void AdsBannerStore::ReturnBannerCounters(const std::vector<BannerCounter>& returned) {
  // Events may have been counted since the take, so the returned numbers are added to what is
  // stored now: 2 views here and 5 returned give 7.
  BannerCounterCollection counters = GetBannerCounters();
  for (const BannerCounter& r : returned) {
    if (!BannerIdUsable(r.bannerId)) continue;
    BannerCounter* found = nullptr;
    for (BannerCounter& c : counters.bannerCounters)
      if (c.bannerId == r.bannerId) found = &c;
    if (found) {
      CountUp(found->clicked, r.clicked);
      CountUp(found->viewed, r.viewed);
    } else if (counters.bannerCounters.size() < kMaxCounters) {
      // Taken over with its numbers as they are. Once the list is full, a returned banner that is
      // not in it is dropped, while those in it still grow.
      counters.bannerCounters.push_back(r);
    }
  }
  StoreCounters(counters);
}

void AdsBannerStore::CountBannerEvents(Kind kind, const std::vector<std::string>& bannerIds) {
  BannerCounterCollection counters = GetBannerCounters();
  auto& list = counters.bannerCounters;
  // An id given twice counts twice. The whole list costs one load and one store.
  for (const std::string& id : bannerIds) {
    if (!BannerIdUsable(id)) continue;
    BannerCounter* found = nullptr;
    for (BannerCounter& c : list) {
      if (c.bannerId == id) {
        found = &c;
        break;
      }
    }
    if (!found) {
      // Full: a new banner is not counted.
      if (list.size() >= kMaxCounters) continue;
      list.push_back(BannerCounter{id, 0, 0});
      // Taken after push_back, which may move the list's elements and leave older pointers
      // dangling.
      found = &list.back();
    }
    CountUp(kind == Kind::View ? found->viewed : found->clicked, 1);
  }
  StoreCounters(counters);
}

void AdsBannerStore::StoreCounters(const BannerCounterCollection& counters) {
  SetValue(kCountersKey, StoredValue(engine::Json::ToJson(counters, true)));
}

CloudAdsBannerCollection AdsBannerStore::GetCachedBanners() {
  const std::string text = GetValue(kCacheKey, "");
  if (text.empty()) return CloudAdsBannerCollection::ExpiredCollection();
  CloudAdsBannerCollection read;
  // Cleared before the read, so the date check below sees only a date that came from the text.
  read.savedDate.clear();
  if (!engine::Json::FromJsonOverwrite(text, read)) {
    engine::Debug::LogWarning("The cached banners do not read; they count as none");
    return CloudAdsBannerCollection::ExpiredCollection();
  }
  // Every copy stored here is dated: an undated one was not written by us.
  if (read.savedDate.empty()) return CloudAdsBannerCollection::ExpiredCollection();
  return read;
}

void AdsBannerStore::SaveCachedBanners(const CloudAdsBannerCollection& banners) {
  SetValue(kCacheKey, StoredValue(engine::Json::ToJson(banners, true)));
}

void AdsBannerStore::MarkBannerEventsSubmitted() {
  // The format ends at minutes, so seconds are lost. CanSubmitBannerEvents must parse with the
  // same format and culture, or the stamp counts as none.
  SetValue(kSubmittedKey,
           StoredValue(engine::DateTime::UtcNow().ToString(kSubmittedFormat, engine::Culture::Invariant)));
}

bool AdsBannerStore::CanSubmitBannerEvents() {
  const std::string text = GetValue(kSubmittedKey, "");
  engine::Debug::Log("CanSumitBannerEvents: " + text);
  if (text.empty()) return true;
  auto stamped = engine::DateTime::TryParseExact(text, kSubmittedFormat, engine::Culture::Invariant);
  // A stamp that does not read is as good as none.
  if (!stamped) return true;
  // Strictly more than 24 hours. A stamp made at 10:00:30 is stored as 10:00, so the next day
  // 10:00:00 is still refused and 10:00:01 is allowed. A stamp ahead of the clock gives a negative
  // span and also refuses.
  return (engine::DateTime::UtcNow() - *stamped).TotalHours() > 24.0;
}

void AdsBannerStore::Register() {
  ApplicationStorageRegistry::SetAdsBannerFactory([] { return std::make_unique<AdsBannerStore>(); });
}

IAdsBannerStore& AdsBannerStore::Get() {
  IAdsBannerStorage& storage = ApplicationStorageRegistry::Instance().AdsBanners();
  if (auto* store = dynamic_cast<IAdsBannerStore*>(&storage)) return *store;
  // Registered late: a store of our own still keeps the same keys.
  static AdsBannerStore fallback;
  return fallback;
}

}  // namespace game
