// The play as the host of its notes and its time bar: the steps it keeps for them alone.
#include "content/songs/Song.h"
#include "core/notes/INoteHost.h"
#include "core/play/controller/GameController.h"

namespace game {

void GameController::GainHealthFromHold(int extraPieces) {
  const MapData* map = mapData.get();
  health.GainFromHold(healthTuning.HoldGain(extraPieces), map ? map->minHPRemainWhenEnemyDamage : 0);
}

void GameController::DebugSeekToTime(float time) {
  MarkDebugSkip();
  SeekToTime(time);
}

float GameController::PlaySongStart() const {
  auto s = session->CurrentSong();
  return s ? s->startTime : 0.0f;
}

float GameController::PlaySongEnd() const {
  auto s = session->CurrentSong();
  return s ? s->endTime : 0.0f;
}

void GameController::SkipMusicTo(float time) {
  if (musicController) musicController->SetTimePlayMusic(time);
}

}  // namespace game
