#include "ui/home/LocalAdsBannerController.h"

#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/BannerText.h"
#include "misc/analytics/AnalyticsHub.h"
#include "misc/events/EventService.h"
#include "ui/home/CloudAdsBannerItemController.h"
#include "ui/home/HomeServices.h"
#include "ui/home/ModeSelectController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

namespace {
const char* LocalBannerScreenName(int screenType) {
  static const char* const kNames[] = {"StoryMode",        "FreePlay",      "FreePlayLandscape", "FreePlayShotting",
                                       "TwoDrummel",       "CharacterTest", "StoryModeNoteUp",   "Challenge",
                                       "PracticeFreePlay", "character"};
  return screenType >= 0 && screenType < 10 ? kNames[screenType] : nullptr;
}
}  // namespace

LocalAdsBanner LocalAdsBanner::FromRecord(const RawCloudAdsBanner& raw) {
  LocalAdsBanner b;
  b.id = raw.id;
  b.adsId = raw.adsId;
  b.content = BannerText::Resolve(raw.text);
  b.description = raw.description;
  b.gameUrl = raw.url;
  b.screenId = raw.screenId;
  if (!raw.screenName.empty()) b.screenType = raw.screenName;
  else if (const char* name = LocalBannerScreenName(raw.screenType)) b.screenType = name;
  else b.screenType = std::to_string(raw.screenType);
  return b;
}

std::vector<LocalAdsBanner> LocalAdsBannerController::Assemble() {
  std::vector<LocalAdsBanner> list;
  LevelController* level = LevelController::ins;
  if (level && level->songData)
    for (const RawCloudAdsBanner& raw : level->songData->localAdsBanners)
      list.push_back(LocalAdsBanner::FromRecord(raw));
  EventService events;
  for (const auto& event : events.GetActiveEvents()) {
    LocalAdsBanner b;
    b.adsId = "local";
    b.screenId = event->eventId;
    b.screenType = EventService::GetEventScreenType(event->eventType);
    b.content = event->eventName;
    b.description = event->eventDescription;
    list.push_back(b);
  }
  return list;
}

void LocalAdsBannerController::Start() {
  if (GameConfig::LOCAL_ADS_BANNER_ENABLE != 0) banners = Assemble();
  if (banners.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  Show(0);
}

void LocalAdsBannerController::Show(int index) {
  if (banners.empty()) return;
  const int n = static_cast<int>(banners.size());
  current = ((index % n) + n) % n;
  const LocalAdsBanner& b = banners[static_cast<size_t>(current)];
  if (engine::Text* t = content.get()) t->text = b.content;
  if (engine::Text* t = description.get()) t->text = b.description;
  if (engine::GameObject* g = btnNext.get()) g->SetActive(n > 1);
  if (engine::GameObject* g = btnPrev.get()) g->SetActive(n > 1);
  // A view is counted for a banner shown, by its id; events carry none.
  if (!b.id.empty()) AdsBannerStore::Get().CountBannerViews({b.id});
}

void LocalAdsBannerController::OnNext() { Show(current + 1); }
void LocalAdsBannerController::OnPrev() { Show(current - 1); }

std::shared_ptr<Song> LocalAdsBannerController::SongOfScreen(const std::string& screenId) {
  LevelController* level = LevelController::ins;
  if (!level || screenId.empty()) return nullptr;
  // The first in the list wins, whichever of the two ids it matched.
  for (const std::shared_ptr<Song>& song : level->listSong)
    if (song && (song->modId == screenId || song->weekId == screenId)) return song;
  return nullptr;
}

void LocalAdsBannerController::OnClick() {
  if (banners.empty()) return;
  const LocalAdsBanner b = banners[static_cast<size_t>(current)];
  LevelController* level = LevelController::ins;
  if (b.screenId.empty()) {
    // A banner that names no screen is pressed as the operators' banners are.
    DebugLogger::LogInfo("On banner clicked: " + b.adsId + ", " +
                         CloudAdsBannerItemController::TargetPackageId(b.gameUrl));
    if (!b.id.empty()) AdsBannerStore::Get().MarkBannerClicked(b.id);
    HomeServices::OpenAdvertisedLink(b.gameUrl);
    if (AnalyticsHub::Instance().BannerAdsEvent) AnalyticsHub::Instance().BannerAdsEvent->OnClick(b.adsId);
    return;
  }
  // A way into the game's own screens marks nothing and reports nothing.
  if (b.screenType == kEventScreenType) {
    if (level && level->eventService) level->eventService->SelectEvent(b.screenId);
    if (ModeSelectController* h = ModeSelectController::ins) h->LoadScene(SceneController::SCENE_EVENT_REGULAR);
    else if (auto* screen = engine::Object::FindObjectOfType<SceneController>())
      screen->LoadScene(SceneController::SCENE_EVENT_REGULAR);
    return;
  }
  if (level) {
    level->screenId = b.screenId;
    level->screenName = b.screenType;
    if (std::shared_ptr<Song> song = SongOfScreen(b.screenId)) level->currentWeek = song->week;
  }
  if (ModeSelectController* h = hub.get(); h && !b.screenType.empty()) h->OpenSubScreen(b.screenType);
}

}  // namespace game
