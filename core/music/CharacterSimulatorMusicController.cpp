/*
 * Runs a chart on a clock summed from frame times instead of audio. Init works out the end time
 * from the chart, LoadMusic starts the game at once because there is nothing to load, and Update
 * advances the clock only while simulating.
 */
#include "core/music/CharacterSimulatorMusicController.h"

#include "base/log/DebugLogger.h"
#include "engine/time/Time.h"

namespace game {

void CharacterSimulatorMusicController::Init(Song& song, MusicPlayHost* host) {
  MusicController::Init(song, host);
  ComputeTotalTimePlay();
}

void CharacterSimulatorMusicController::ComputeTotalTimePlay() {
  // A chart without notes ends one second in.
  if (!levelData || levelData->boxes.empty()) {
    totalTimePlay = 1;
    return;
  }
  const BoxBaseData& last = levelData->boxes.back();
  // Uses the last box in list order: start 60 and length 2 give 63.
  totalTimePlay = last.start_time + last.length + 1;
}

void CharacterSimulatorMusicController::LoadMusic(Song&) {
  canStartGame = true;
  canGenerateNextNote = true;
  DebugLogger::LogInfo("SongAudioLoadFinished");
  if (gameController) gameController->startGame(1);
  beatIndex = 0;
  preBeatIndex = 0;
}

void CharacterSimulatorMusicController::Update() {
  MusicController::Update();
  if (isSimulating) simulatedTime += Time::deltaTime();
}

}  // namespace game
