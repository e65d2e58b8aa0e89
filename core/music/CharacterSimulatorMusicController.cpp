#include "core/music/CharacterSimulatorMusicController.h"

#include "core/timing/GameDebugLog.h"
#include "engine/time/Time.h"

namespace game {

void CharacterSimulatorMusicController::Init(MusicSong& song, MusicPlayHost* host) {
  MusicController::Init(song, host);
  ComputeTotalTimePlay();
}

void CharacterSimulatorMusicController::ComputeTotalTimePlay() {
  // A chart without notes ends one second in.
  if (!levelData || levelData->NoteCount() == 0) {
    totalTimePlay = 1;
    return;
  }
  const ChartNote& last = levelData->NoteAt(levelData->NoteCount() - 1);
  totalTimePlay = last.start_time + last.length + 1;
}

void CharacterSimulatorMusicController::LoadMusic(MusicSong&) {
  canStartGame = true;
  canGenerateNextNote = true;
  GameDebugLog::Log("SongAudioLoadFinished");
  if (gameController) gameController->startGame(1);
  beatIndex = 0;
  preBeatIndex = 0;
}

void CharacterSimulatorMusicController::Update() {
  MusicController::Update();
  if (isSimulating) simulatedTime += Time::deltaTime();
}

}  // namespace game
