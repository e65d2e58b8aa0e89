/*
 * Picks the part of the song to play once the music has loaded, stores it on the current song and
 * starts the game there. ChooseWindow does the arithmetic alone, with the chart lookup and the
 * random number passed in, so it depends on no controller state.
 */
#include "modes/charactertest/CharacterTestSimulatorMusicControllerV2.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"

namespace game {

// With length 120, window 30 and random 0.5 the start is 45. A kind 1 note at 46.2 moves it there
// and the end to 76.2; a next note at 76.5 makes the end 76.5. Without a matching note the
// unsnapped time stays.
CharacterTestSimulatorMusicControllerV2::Window CharacterTestSimulatorMusicControllerV2::ChooseWindow(
    float length, float windowLength, float random01, const NoteAfter& noteAfter) {
  // Too short for a window: the whole song.
  if (length <= windowLength) return {0, length};
  Window w;
  w.start = random01 * (length - windowLength);
  if (const BoxBaseData* first = noteAfter(w.start, 1)) w.start = first->start_time;
  w.end = w.start + windowLength;
  if (const BoxBaseData* after = noteAfter(w.end, 0)) w.end = after->start_time;
  // Snapping can push the end beyond the song, hence the cap.
  w.end = std::min(w.end, length);
  return w;
}

MusicController* CharacterTestSimulatorMusicControllerV2::AddTo(engine::GameObject& object,
                                                                const LevelController* /*level*/) {
  return object.AddComponent<CharacterTestSimulatorMusicControllerV2>();
}

void CharacterTestSimulatorMusicControllerV2::OnMusicLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  totalTimePlay = musicPlayer ? musicPlayer->GetLength() : 0;
  const Window w =
      ChooseWindow(totalTimePlay, GameConfig::TIME_CHARACTER_TEST_SONG, engine::Random::value(),
                   [this](float time, int kind) -> const BoxBaseData* { return GetNoteByTime(time, kind); });
  DebugLogger::LogInfo("FoodMusicController : correct startTime " + std::to_string(w.start) + " endTime " +
                       std::to_string(w.end));
  // Stored before the skip and the start, so both run with the window already set on the song.
  currentSong.startTime = w.start;
  currentSong.endTime = w.end;
  // Always, a start of 0 too: the skip stages the tested character.
  if (gameController) gameController->SkipTime(w.start);
  DebugLogger::LogInfo("SongAudioLoadFinished");
  if (gameController) gameController->startGame(1);
  beatIndex = 0;
  preBeatIndex = 0;
}

}  // namespace game
