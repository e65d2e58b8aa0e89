#pragma once
// The banners the slots work with: one kind per slot, made afresh from a
// delivered record by its adsId on every pass over a delivery, so a banner
// is never changed once made. A record of no known kind makes an empty
// banner that no slot shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "misc/ads/CloudAdsBannerCollection.h"
#include "online/clients/BackupClient.h"

namespace game {

class CloudAdsBanner {
 public:
  virtual ~CloudAdsBanner() = default;

  std::string Id;
  std::string AdsId;
  std::string Content;  // the record's text, its escapes resolved
  std::string GameUrl;
  std::string BackgroundUrl;
  std::string IconUrl;
  std::string screenId;
  std::string screenType;  // a sub-screen's name, or the number's digits when none has it
  std::string Description;

  // Marks the banner clicked and counts the click; the force-update kind
  // backs the player's data up and reports the click instead.
  virtual void OnClick();

  bool HasIcon() const { return !IconUrl.empty(); }
  bool IsNotClicked() const;
  // The "id" query value of the link, "" when it has none or is no
  // absolute address (which the error log names).
  std::string GetGamePackageId() const;
  // A store page of this very game.
  bool IsMatchedGame() const;

  // The mode selection sub-screen a number names ("FreePlay", ...), or its digits.
  static std::string ScreenTypeName(int screenType);

 protected:
  CloudAdsBanner() = default;
  CloudAdsBanner(const CloudAdsBanner&) = default;
  CloudAdsBanner& operator=(const CloudAdsBanner&) = default;
};

class FullscreenAdsBanner final : public CloudAdsBanner {};
class HomeAdsBanner final : public CloudAdsBanner {};
class SupportAdsBanner final : public CloudAdsBanner {};
class EmptyBanner final : public CloudAdsBanner {};

// A banner of the game's own strip: from the song data, or made for a
// running event.
class LocalAdsBanner final : public CloudAdsBanner {};

class ForceUpdateCloudBanner final : public CloudAdsBanner {
 public:
  std::string GameVersion;
  std::optional<std::string> PackageId;  // the first package the record names
  std::string BackupDataId;              // the player's, read as the banner is made

  // For this app (its first package) and any version other than the
  // running one, older or newer.
  bool NeedsUpdate() const;
  // Backs the player's data up under BackupDataId and reports the click to
  // the banner service; neither waits for the other, and no mark is set.
  void OnClick() override;
  // The same through the given backup client, with what to do once the
  // backup is confirmed or has failed.
  void OnClick(IBackupClient& backups, std::function<void()> onBackedUp, std::function<void()> onBackupFailed);
};

// A new banner of the record's kind; never none.
std::shared_ptr<CloudAdsBanner> ToBanner(const RawCloudAdsBanner& raw);

// Every banner of a delivery, in record order, made anew.
std::vector<std::shared_ptr<CloudAdsBanner>> AllBanners(const CloudAdsBannerCollection& delivery);

// A delivery's banners of kind K: those never clicked first, then the
// clicked ones, each group in record order.
template <class K>
std::vector<std::shared_ptr<K>> BannersOfKind(const CloudAdsBannerCollection& delivery) {
  std::vector<std::shared_ptr<K>> unclicked, clicked;
  for (const std::shared_ptr<CloudAdsBanner>& banner : AllBanners(delivery))
    if (auto typed = std::dynamic_pointer_cast<K>(banner))
      (typed->IsNotClicked() ? unclicked : clicked).push_back(std::move(typed));
  unclicked.insert(unclicked.end(), clicked.begin(), clicked.end());
  return unclicked;
}

}  // namespace game
