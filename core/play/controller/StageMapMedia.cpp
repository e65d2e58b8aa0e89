/*
 * Stops, restores and rewinds the media found under the stage map, doing nothing when there is no
 * map. Pause records the animator speeds that RestoreAnimatorSpeeds later reads.
 */
#include "core/play/controller/StageMapMedia.h"

#include "core/music/SongStreamVideoPlayer.h"
#include "engine/render/AnimatorController.h"
#include "engine/video/VideoPlayer.h"

namespace game {

void StageMapMedia::PauseVideos() {
  MapData* map = map_.get();
  if (!map) return;
  for (SongStreamVideoPlayer* s : map->GetComponentsInChildren<SongStreamVideoPlayer>(true))
    if (s->gameObject()->activeSelf()) s->Pause();
  for (VideoPlayer* v : map->GetComponentsInChildren<VideoPlayer>()) v->Pause();
}

void StageMapMedia::Pause() {
  PauseVideos();
  MapData* map = map_.get();
  if (!map) return;
  for (Animator* a : map->GetComponentsInChildren<Animator>()) {
    // try_emplace keeps the first speed stored, so a second Pause, when the speed is already 0,
    // does not overwrite the real one.
    pausedAnimatorSpeeds.try_emplace(a->GetInstanceID(), a->speed);
    a->speed = 0;
  }
}

void StageMapMedia::RestoreAnimatorSpeeds() {
  MapData* map = map_.get();
  if (!map) return;
  for (Animator* a : map->GetComponentsInChildren<Animator>())
    if (auto it = pausedAnimatorSpeeds.find(a->GetInstanceID()); it != pausedAnimatorSpeeds.end())
      a->speed = it->second;
}

void StageMapMedia::RewindVideos(float seconds) {
  MapData* map = map_.get();
  if (!map) return;
  for (VideoPlayer* v : map->GetComponentsInChildren<VideoPlayer>()) {
    if (v == map->videoPlayer.get()) continue;
    const double t = v->time() - seconds;
    // Held at the start: 3 seconds in, a rewind of 5 gives 0.
    v->set_time(t > 0 ? t : 0);
  }
}

}  // namespace game
