/*
 * Turns delivered banner records into typed banner objects and answers what the slots ask of them:
 * whether a banner was clicked, which package its link names, whether it demands an update. The
 * record's adsId picks the class, and BannersOfKind later sorts the banners out by that class, so
 * the strings compared in ToBanner decide which slot can show a record. Click marks live in
 * AdsBannerStore under the banner's Id, not in the object, and so outlast the banners, which are
 * rebuilt on each pass.
 */
#include "online/ads/CloudAdsBanner.h"

#include <optional>
#include <utility>

#include "base/log/DebugLogger.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/text/Uri.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/BannerText.h"
#include "online/clients/PromotionRecords.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

// The position in the table is the number's meaning, so its order must stay: 0 gives "StoryMode"
// and 9 "character", while 10 or -1 falls through to its digits.
std::string CloudAdsBanner::ScreenTypeName(int screenType) {
  static const char* const kNames[] = {"StoryMode",        "FreePlay",      "FreePlayLandscape", "FreePlayShotting",
                                       "TwoDrummel",       "CharacterTest", "StoryModeNoteUp",   "Challenge",
                                       "PracticeFreePlay", "character"};
  if (screenType >= 0 && screenType < static_cast<int>(std::size(kNames))) return kNames[screenType];
  return std::to_string(screenType);
}

void CloudAdsBanner::OnClick() { AdsBannerStore::Get().MarkBannerClicked(Id); }

bool CloudAdsBanner::IsNotClicked() const { return !AdsBannerStore::Get().IsBannerClicked(Id); }

// The first "id" wins: a query of "id=abc&id=xyz" gives "abc".
std::string CloudAdsBanner::GetGamePackageId() const {
  if (GameUrl.empty()) return "";
  const std::optional<engine::Uri> uri = engine::Uri::TryParse(GameUrl);
  if (!uri) {
    engine::Debug::LogError("A banner's link is not an absolute address; no package read from it");
    return "";
  }
  for (const auto& [name, value] : engine::Uri::ParseQuery(uri->query))
    if (name == "id") return value;
  return "";
}

bool CloudAdsBanner::IsMatchedGame() const {
  const std::string target = GetGamePackageId();
  // The empty check keeps a link that names no package from ever counting as this game.
  return !target.empty() && target == engine::Application::identifier;
}

bool ForceUpdateCloudBanner::NeedsUpdate() const {
  DebugLogger::LogInfo("Force update's package id: " + PackageId.value_or(""));
  DebugLogger::LogInfo("Gameversion: " + engine::Application::version);
  // A record that names no package asks nobody to update.
  if (!PackageId || *PackageId != engine::Application::identifier) return false;
  // Versions are names, not numbers: whatever the operators name that is not
  // this build is the one to run.
  return GameVersion != engine::Application::version;
}

void ForceUpdateCloudBanner::OnClick() {
  // Without a gateway the click does nothing at all: no backup is begun and no click is reported.
  if (ApplicationClient* gateway = ApplicationClient::Instance()) OnClick(gateway->BackupClient(), nullptr, nullptr);
}

void ForceUpdateCloudBanner::OnClick(IBackupClient& backups, std::function<void()> onBackedUp,
                                     std::function<void()> onBackupFailed) {
  backups.Backup(
      BackupDataId,
      [done = std::move(onBackedUp)](const GeneralResponse&) {
        // Callers may pass no success callback, as the plain OnClick does.
        if (done) done();
      },
      std::move(onBackupFailed));
  OnAdsBannerClickedRequest click;
  click.bannerId = Id;
  ApplicationClient::AdsBanners().OnAdsBannerClicked(click);
}

std::shared_ptr<CloudAdsBanner> ToBanner(const RawCloudAdsBanner& raw) {
  std::shared_ptr<CloudAdsBanner> banner;
  if (raw.adsId == "home-banner") {
    banner = std::make_shared<HomeAdsBanner>();
  } else if (raw.adsId == "home-fullscreen") {
    banner = std::make_shared<FullscreenAdsBanner>();
  } else if (raw.adsId == "support") {
    banner = std::make_shared<SupportAdsBanner>();
  } else if (raw.adsId == "force-update") {
    auto update = std::make_shared<ForceUpdateCloudBanner>();
    update->GameVersion = raw.gameVersion;
    // With no package named, PackageId stays unset and NeedsUpdate answers false.
    if (!raw.gamePackageIds.empty()) update->PackageId = raw.gamePackageIds.front();
    update->BackupDataId = ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId();
    // From here the update banner is held by its base, so the shared fields below are filled in
    // for it as for the other kinds.
    banner = std::move(update);
  } else if (raw.adsId == "local") {
    banner = std::make_shared<LocalAdsBanner>();
  } else {
    // Returns before the shared fields are copied: an empty banner carries no Id, text or links.
    return std::make_shared<EmptyBanner>();
  }
  banner->Id = raw.id;
  banner->AdsId = raw.adsId;
  banner->BackgroundUrl = raw.bgUrl;
  banner->Content = BannerText::Resolve(raw.text);
  banner->IconUrl = raw.imageUrl;
  banner->GameUrl = raw.url;
  banner->screenId = raw.screenId;
  // Only a "local" record may name its sub-screen itself. With screenName "Challenge" and
  // screenType 1 it gets "Challenge", where a "support" record with the same values gets
  // "FreePlay".
  banner->screenType =
      raw.adsId == "local" && !raw.screenName.empty() ? raw.screenName : CloudAdsBanner::ScreenTypeName(raw.screenType);
  banner->Description = raw.description;
  return banner;
}

std::vector<std::shared_ptr<CloudAdsBanner>> AllBanners(const CloudAdsBannerCollection& delivery) {
  std::vector<std::shared_ptr<CloudAdsBanner>> all;
  all.reserve(delivery.banners.size());
  // Unknown records keep their place as empty banners, so the result is as long as the delivery.
  for (const RawCloudAdsBanner& raw : delivery.banners) all.push_back(ToBanner(raw));
  return all;
}

}  // namespace game
