/*
 * Decides whether an update is due and offers it in a popup. DueUpdateUrl tries the cleared-weeks
 * rule first and the cached force-update banners second, and CheckForUpdate shows nothing without
 * an address or a popup. The weeks rule is asked again when the buttons are built, since it also
 * decides whether the player may put the update off.
 */
#include "ui/notices/ForceUpdateNotice.h"

#include <memory>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/ads/CloudAdsBanner.h"

namespace game {

bool ForceUpdateNotice::HasClearedRequiredWeeks() {
  LevelController* level = LevelController::ins;
  const int n = GameConfig::NUM_WEEK_CLEARED_WILL_SHOW_FORCE_UPDATE;
  const long weeks = level ? static_cast<long>(level->weeksInfo.size()) : 0;
  // A setting of 2 asks for the first 3 weeks; -1 asks for as many as the level controller lists.
  const long count = n == -1 ? weeks : static_cast<long>(n) + 1;
  if (count < 1) return true;
  // More weeks asked for than there are: never.
  if (count > weeks) return false;
  // level cannot be null here: without it weeks is 0, and any count of 1 or more has already
  // returned false.
  for (long i = 0; i < count; ++i)
    if (!PlayerDataStore::IsWeekCompleted(GameMode::StoryMode, level->weeksInfo[static_cast<size_t>(i)].weekId))
      return false;
  return true;
}

bool ForceUpdateNotice::ShouldShowForceUpdate() {
  // The switch is tested first, so with it off no week is looked up.
  return GameConfig::IS_SHOW_FORCE_UPDATE_WHEN_CLEAR_WEEK != 0 && HasClearedRequiredWeeks();
}

std::optional<std::string> ForceUpdateNotice::DueUpdateUrl() {
  if (ShouldShowForceUpdate()) return GameConfig::NEW_VERSION_GAME_URL_FORCE_UPDATE;
  // The first banner in the list that needs an update decides the address; later ones are not
  // looked at.
  for (const std::shared_ptr<CloudAdsBanner>& banner : AllBanners(AdsBannerStore::Get().GetCachedBanners()))
    if (auto update = std::dynamic_pointer_cast<ForceUpdateCloudBanner>(banner); update && update->NeedsUpdate())
      return update->GameUrl;
  return std::nullopt;
}

void ForceUpdateNotice::CheckForUpdate() {
  const std::optional<std::string> url = DueUpdateUrl();
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!url || !popup) return;
  // The link is copied into the button, which is tapped after url has gone out of scope.
  ICommonPopup::Buttons buttons{{SceneFlowServices::Translate("text_update_now", "Update now"),
                                 [link = *url] { HomeServices::OpenAdvertisedLink(link); }}};
  // The week-cleared notice is forced: it stays as long as the hub does.
  if (!ShouldShowForceUpdate())
    buttons.push_back({SceneFlowServices::Translate("text_remind_later", "Remind me later"), [] {
                         // Asked for anew at the tap, as the popup of this call may no longer be
                         // there.
                         if (ICommonPopup* p = SceneFlowServices::Popup()) p->Hide();
                       }});
  popup->Show(SceneFlowServices::Translate("text_update_title", "New version"),
              SceneFlowServices::Translate("text_update_message",
                                           "A newer version of the game is out. Update it to keep playing "
                                           "with the newest songs."),
              buttons, false);
}

}  // namespace game
