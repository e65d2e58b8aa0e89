// Changes to a running play: moving it in time (forward by some seconds or
// to a music time; the music, the notes on screen, the chart-note cursor, the
// note container and the stage's time triggers and chart events all follow
// the jump) and mapping its notes anew mid-song.
#include <algorithm>

#include "core/play/config/TestGameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/timing/BeatTriggers.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "progression/events/DataEventHandler.h"

namespace game {

namespace {
// The sweeps step by the frame time; a stopped clock (a paused play) steps by 1/60 s.
float SweepStep() {
  const float dt = Time::deltaTime();
  return dt > 0 ? dt : 1.0f / 60.0f;
}

// The note container scrolls down the screen, as MoveBoxes moves it (up for rising notes).
const Vector3 kScrollDirection(0, -1, 0);
}  // namespace

void GameController::ReleaseNotesOnScreen() { boxes.ReturnAll(false); }

void GameController::MoveNoteContainer(float seconds) {
  // The music jumps apart from the notes: they join it anew from here.
  songClock.scroll.Shift(seconds);
  if (Transform* c = wiring.boxsContainer.get()) {
    c->localPosition += kScrollDirection * ((isNoteDownToUp ? -1.0f : 1.0f) * seconds * speed.boxSpeed);
    containerMotion.Moved();
    boxContainerPosition = c->position();
  }
}

void GameController::SweepTimeTriggers(float to, bool seek) {
  // In the order the scene lists them; the sweep fires the passed ones in time order.
  std::vector<Ref<TimeMusicTrigger>> triggers;
  for (TimeMusicTrigger* t : Object::FindObjectsOfType<TimeMusicTrigger>()) triggers.emplace_back(t);
  DataEventHandler* events = DataEventHandler::ins.get();
  const float step = SweepStep();
  if (seek) {
    // Up to the new time: triggers past it are re-armed and fire when the music gets there.
    for (float t = step; t < to; t += step) {
      for (auto& trigger : triggers)
        if (trigger) trigger->DebugCheckAndTrigger(t);
      if (events) events->TriggerEvent(t);
    }
    for (auto& trigger : triggers)
      if (trigger) trigger->DebugCheckAndTrigger(to);
    return;
  }
  for (float t = 0; t < to; t += step) {
    for (auto& trigger : triggers)
      if (trigger) trigger->CheckAndTrigger(t);
    if (events) events->TriggerEvent(t);
  }
}

void GameController::SkipTime(float seconds) {
  if (!musicController) return;
  const float newTime = static_cast<float>(songClock.Now()) + seconds;
  musicController->SetTimePlayMusic(newTime);
  ReleaseNotesOnScreen();
  MoveNoteContainer(songClock.travel + seconds);
  containerMotion.RefreshLiveBoxes();
  musicController->SkipNoteToTime(newTime);
  SweepTimeTriggers(newTime, false);
}

void GameController::SeekToTime(float time) {
  if (!musicController) return;
  const float old = static_cast<float>(songClock.Now());
  musicController->SetTimePlayMusic(time);
  ReleaseNotesOnScreen();
  tally.ForgetPassedNotes();
  boxes.generatedNoteCount = 0;
  touchInput.heldBoxObjects.clear();
  spawnLanes.Forget();
  MoveNoteContainer(old - time + songClock.travel);
  songClock.PlaceNotes();
  musicController->DebugSeekNoteToTime(time);
  SweepTimeTriggers(time, true);
}

void GameController::DebugSkipTime(float seconds) {
  MarkDebugSkip();
  SkipTime(seconds);
  MapData* map = mapData.get();
  if (!map) return;
  for (VideoPlayer* video : map->GetComponentsInChildren<VideoPlayer>(true))
    if (video->isPlaying() && video->gameObject()->activeSelf()) {
      video->Stop();
      video->gameObject()->SetActive(false);
    }
}

void GameController::DebugSkipTimeStatic(float seconds) {
  // A console command: the play of the scene on show.
  if (auto* gc = engine::Dependencies::InActiveScene<GameController>()) {
    gc->MarkDebugSkip();
    gc->SkipTime(seconds);
  }
}

bool GameController::IsTriggerAhead(const TimeMusicTrigger* trigger) const {
  return trigger && musicController && trigger->timeTrigger > static_cast<float>(songClock.Now());
}

void GameController::DebugSkipToNextEvent() {
  MapData* map = mapData.get();
  DataEventHandler* events = map ? map->GetComponent<DataEventHandler>() : nullptr;
  if (map && !events) events = map->GetComponentInChildren<DataEventHandler>(true);
  if (!events) events = DataEventHandler::ins.get();
  if (!events || !musicController) return;
  std::vector<TimeMusicTrigger*> triggers = Object::FindObjectsOfType<TimeMusicTrigger>();
  std::stable_sort(triggers.begin(), triggers.end(), [](const TimeMusicTrigger* a, const TimeMusicTrigger* b) {
    return a->timeTrigger < b->timeTrigger;
  });
  float limit = musicController->GetMusicLength();
  for (TimeMusicTrigger* t : triggers)
    if (IsTriggerAhead(t)) {
      limit = t->timeTrigger;
      break;
    }
  NoteEventData* next = events->GetNextEvent();
  if (!next) return;
  const float offset =
      events->testGameConfig ? events->testGameConfig->timeOffsetEventSkip : TestGameConfig().timeOffsetEventSkip;
  DebugSkipTime(std::min(limit, next->startTime) - static_cast<float>(songClock.Now()) - offset);
}

void GameController::MappingNote(NoteMappingData* asset) {
  NoteMappingData* target = mapData ? mapData->noteMappingData.get() : nullptr;
  if (isUseCustomMap || !asset || !target) return;
  target->MergeRuntime(*asset);
  if (LevelData* chart = levelData.get()) chart->ProcessData();
}

}  // namespace game
