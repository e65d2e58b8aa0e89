/*
 * Keeps an event banner in step with the event service and the remote configuration. Start draws
 * it once and subscribes, so each configuration load runs UpdateInfo again until OnDestroy removes
 * the listener. Display and click both look the event up anew through ActiveRegularEvent rather
 * than keeping a pointer to it.
 */
#include "ui/toolkit/RegularEventButtonController.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/SongCatalogueRecords.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelServices.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/ui/TextFit.h"
#include "ui/toolkit/RemoteConfigLoad.h"
#include "ui/toolkit/SceneController.h"

namespace game {
using namespace engine;

const EventDataMaster* RegularEventButtonController::ActiveRegularEvent() const {
  LevelController* level = this->level.get();
  if (!level || !level->eventService) return nullptr;
  return level->eventService->GetActiveEvent(EventDataMaster::EventType::REGULAR);
}

void RegularEventButtonController::Start() {
  UpdateInfo();
  Ref<RegularEventButtonController> self(this);
  // UpdateInfo may hide this very object. The subscription outlives that, so a later load can
  // bring the banner back.
  loadToken_ = RemoteConfigLoad::OnRemoteConfigLoad().Add([self] {
    if (RegularEventButtonController* b = self.get()) b->UpdateInfo();
  });
}

void RegularEventButtonController::OnDestroy() {
  if (loadToken_ != 0) RemoteConfigLoad::OnRemoteConfigLoad().Remove(loadToken_);
  loadToken_ = 0;
}

void RegularEventButtonController::UpdateInfo() {
  const EventDataMaster* event = ActiveRegularEvent();
  if (GameConfig::LOCAL_ADS_BANNER_ENABLE == 1 || !event) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // The catalogue's event texts are English; the player's language has its own.
  if (Text* t = eventNameText.get()) t->text = SceneFlowServices::TranslateContent(event->eventName);
  if (Text* t = eventDescriptionText.get()) {
    // Two lines of about one length, as the banner strip's.
    t->text = SceneFlowServices::TranslateContent(event->eventDescription);
    // The size is remembered on the first call, so that later calls start from the same size and
    // not from one a previous fitting may have left.
    if (linesType_ < 0) linesType_ = t->fontSize;
    BreakToLines(*t, t->rectTransform()->rect().width, 2, linesType_, t->resizeTextMinSize, kLinesRoom);
  }
}

void RegularEventButtonController::OnClick() {
  const EventDataMaster* event = ActiveRegularEvent();
  // The event may have ended since the banner was drawn. A non-null event also proves that level
  // and its eventService exist, which the lines below rely on.
  if (!event) return;
  const std::string id = event->eventId;
  level->eventService->SelectEvent(id);
  if (auto* screen = Object::FindObjectOfType<SceneController>())
    screen->LoadScene(SceneController::SCENE_EVENT_REGULAR);
}

}  // namespace game
