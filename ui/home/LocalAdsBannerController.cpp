#include "ui/home/LocalAdsBannerController.h"

#include "content/songs/SongData.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/BannerText.h"
#include "misc/events/EventService.h"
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

void LocalAdsBannerController::OnClick() {
  if (banners.empty()) return;
  const LocalAdsBanner b = banners[static_cast<size_t>(current)];
  if (!b.id.empty()) AdsBannerStore::Get().MarkBannerClicked(b.id);
  if (b.screenType == kEventScreenType) {
    LevelController* level = LevelController::ins;
    if (!level || !level->eventService) return;
    level->eventService->SelectEvent(b.screenId);
    if (auto* screen = engine::Object::FindObjectOfType<SceneController>())
      screen->LoadScene(SceneController::SCENE_EVENT_REGULAR);
    return;
  }
  if (!b.screenId.empty() || b.gameUrl.empty()) {
    if (ModeSelectController* h = hub.get(); h && !b.screenType.empty()) h->OpenSubScreen(b.screenType);
    return;
  }
  HomeServices::OpenAdvertisedLink(b.gameUrl);
}

}  // namespace game
