#include "ui/notices/ForceUpdateNotice.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "misc/ads/AdsBannerStore.h"
#include "progression/economy/PlayerDataStore.h"
#include "ui/sceneflow/SceneFlowServices.h"

namespace game {

namespace {
std::optional<std::vector<long>> UpdateVersionParts(const std::string& text) {
  std::vector<long> parts;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('.', at);
    if (end == std::string::npos) end = text.size();
    if (end == at || end - at > 6) return std::nullopt;
    long value = 0;
    for (size_t i = at; i < end; ++i) {
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    parts.push_back(value);
    if (end == text.size()) break;
    at = end + 1;
  }
  return parts;
}
}  // namespace

bool ForceUpdateNotice::IsNewerVersion(const std::string& candidate, const std::string& running) {
  auto a = UpdateVersionParts(candidate);
  auto b = UpdateVersionParts(running);
  if (!a || !b) return false;
  for (size_t i = 0; i < std::max(a->size(), b->size()); ++i) {
    const long x = i < a->size() ? (*a)[i] : 0;
    const long y = i < b->size() ? (*b)[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

bool ForceUpdateNotice::HasClearedRequiredWeeks() {
  LevelController* level = LevelController::ins;
  const int n = GameConfig::NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE;
  const long weeks = level ? static_cast<long>(level->weeksInfo.size()) : 0;
  const long count = n == -1 ? weeks : static_cast<long>(n) + 1;
  if (count < 1) return true;
  // More weeks asked for than there are: never.
  if (count > weeks) return false;
  for (long i = 0; i < count; ++i)
    if (!PlayerDataStore::IsWeekCompleted(GameMode::StoryMode, level->weeksInfo[static_cast<size_t>(i)].weekId))
      return false;
  return true;
}

bool ForceUpdateNotice::ShouldShowForceUpdate() {
  return GameConfig::IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK != 0 && HasClearedRequiredWeeks();
}

bool ForceUpdateNotice::NeedsUpdate(const RawCloudAdsBanner& banner) {
  if (banner.adsId != "force-update") return false;
  // The notice is for the first package it names; the others are sister
  // builds that read the same banner.
  const std::string packageId = banner.gamePackageIds.empty() ? "" : banner.gamePackageIds.front();
  DebugLogger::LogInfo("Force update's package id: " + packageId);
  DebugLogger::LogInfo("Gameversion: " + engine::Application::version);
  return !banner.gamePackageIds.empty() && packageId == engine::Application::identifier &&
         IsNewerVersion(banner.gameVersion, engine::Application::version);
}

std::optional<std::string> ForceUpdateNotice::DueUpdateUrl() {
  if (ShouldShowForceUpdate()) return GameConfig::NEW_VERSION_GAME_URL_FORCE_UPDATE;
  IAdsBannerStore& store = AdsBannerStore::Get();
  for (const RawCloudAdsBanner& banner : store.GetCachedBanners().banners)
    if (NeedsUpdate(banner)) return banner.url;
  return std::nullopt;
}

void ForceUpdateNotice::CheckForUpdate() {
  const std::optional<std::string> url = DueUpdateUrl();
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!url || !popup) return;
  popup->Show(SceneFlowServices::Translate("text_update_title", "New version"),
              SceneFlowServices::Translate("text_update_message",
                                           "A newer version of the game is out. Update it to keep playing "
                                           "with the newest songs."),
              {{SceneFlowServices::Translate("text_update_now", "Update now"),
                [link = *url] { HomeServices::OpenAdvertisedLink(link); }},
               {SceneFlowServices::Translate("text_remind_later", "Remind me later"),
                [] {
                  if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                }}},
              false);
}

}  // namespace game
