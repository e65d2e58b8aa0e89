#include "ui/home/LocalAdsBannerController.h"

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/AdsBannerStore.h"
#include "misc/ads/BannerText.h"
#include "misc/events/EventService.h"
#include "ui/home/CloudAdsBannerItemController.h"
#include "ui/home/HomeServices.h"
#include "ui/home/ModeSelectController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

std::vector<std::shared_ptr<CloudAdsBanner>> LocalAdsBannerController::Assemble() {
  std::vector<std::shared_ptr<CloudAdsBanner>> list;
  LevelController* level = LevelController::ins;
  if (level && level->songData)
    for (const RawCloudAdsBanner& raw : level->songData->localAdsBanners) list.push_back(ToBanner(raw));
  EventService events;
  for (const auto& event : events.GetActiveEvents()) {
    auto b = std::make_shared<LocalAdsBanner>();
    b->AdsId = "local";
    b->screenId = event->eventId;
    b->screenType = EventService::GetEventScreenType(event->eventType);
    // The catalogue's event texts are English; the player's language has its own.
    b->Content = SceneFlowServices::TranslateContent(event->eventName);
    b->Description = SceneFlowServices::TranslateContent(event->eventDescription);
    list.push_back(std::move(b));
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
  const CloudAdsBanner& b = *banners[static_cast<size_t>(current)];
  if (engine::Text* t = content.get()) t->text = b.Content;
  if (engine::Text* t = description.get()) t->text = b.Description;
  ShowIcon(b);
  // Two lines of about one length, no last word left alone on one, in the
  // width the icon leaves, at the largest type that keeps it to two;
  // measured a shade wide for the window's rounding.
  if (engine::Text* t = description.get()) {
    if (linesType_ < 0) linesType_ = t->fontSize;
    engine::BreakToLines(*t, t->rectTransform()->rect().width, 2, linesType_, t->resizeTextMinSize, kLinesRoom);
  }
  if (engine::GameObject* g = btnNext.get()) g->SetActive(n > 1);
  if (engine::GameObject* g = btnPrev.get()) g->SetActive(n > 1);
  // A view is counted for a banner shown, by its id; events carry none.
  if (!b.Id.empty()) AdsBannerStore::Get().CountBannerViews({b.Id});
}

void LocalAdsBannerController::ShowIcon(const CloudAdsBanner& b) {
  ImageLoader* loader = iconLoader.get();
  if (!loader) return;
  engine::Image* image = loader->image.get();
  if (!image) return;
  // The last banner's picture is not this one's.
  image->sprite = nullptr;
  bool shown = false;
  if (b.HasIcon()) {
    loader->gameObject()->SetActive(true);
    CloudAdsBannerItemController::LoadPicture(loader, b.IconUrl, b.Id, "icon");
    shown = loader->gameObject()->activeSelf();
  } else if (!b.screenType.empty() && !b.screenId.empty()) {
    std::shared_ptr<Song> song = SongOfScreen(b.screenId);
    if (song && song->opCharacterIcon) {
      image->sprite = song->opCharacterIcon;
      image->set_enabled(true);
      shown = true;
    }
  }
  loader->gameObject()->SetActive(shown);
  // The texts stand right of a shown icon, across the strip without one.
  const float iconRoom = shown ? kIconRoom : 0;
  for (engine::Text* t : {content.get(), description.get()})
    if (auto* rt = t ? dynamic_cast<engine::RectTransform*>(t->gameObject()->transform()) : nullptr) {
      if (textWidth_ < 0) textWidth_ = rt->sizeDelta.x;
      rt->anchoredPosition.x = iconRoom / 2;
      rt->sizeDelta.x = textWidth_ - iconRoom;
    }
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
  const std::shared_ptr<CloudAdsBanner> pressed = banners[static_cast<size_t>(current)];
  const CloudAdsBanner& b = *pressed;
  LevelController* level = LevelController::ins;
  if (b.screenId.empty()) {
    // A banner that names no screen is pressed as the operators' banners are.
    // One without an id has no click to mark.
    if (b.Id.empty()) CloudAdsBannerItemController::LogClick(b);
    else CloudAdsBannerItemController::NoteClick(*pressed);
    HomeServices::OpenAdvertisedLink(b.GameUrl);
    CloudAdsBannerItemController::ReportClick(b);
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
