/*
 * Hands a hop chart's notes to the play and readies the song once its audio is in. The player's
 * and the opponent's cursors run over one shared list, and a note's isTaken flag keeps either from
 * handing out what the other has claimed. SetupLevelData fills the list, resetData clears the
 * flags and puts both cursors back, and OnMusicLoaded fits the song's times to the audio, then
 * starts the delayed call of initGame.
 */
#include "modes/bounceway/BouncewayMusicController.h"

#include "base/log/DebugLogger.h"
#include "core/stage/SceneObjectUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Number.h"

namespace game {

void BouncewayMusicController::Awake() {
  currentNoteIndex = -1;
  if (!levelData)
    levelData = Ref<LevelData>(SceneObjectUtils::GetOrAddComponent<BouncewayLevelData>(Ref<GameObject>(gameObject())));
}

// Null when levelData is empty or holds another kind of chart, so callers test the result before
// touching the notes.
BouncewayLevelData* BouncewayMusicController::HopData() const {
  return dynamic_cast<BouncewayLevelData*>(levelData.get());
}

void BouncewayMusicController::SetupLevelData(Song& song) {
  auto* chart = SceneObjectUtils::GetOrAddComponent<BouncewayLevelData>(Ref<GameObject>(gameObject()));
  levelData = Ref<LevelData>(chart);
  if (!gameController) return;
  const std::string mapName = song.GetFileName() + gameController->gameDifficultyText();
  const ChartReadResult read = gameController->LoadChart(*chart, song, mapName);
  if (!read) Debug::LogError("Hop chart " + mapName + " not read: " + read.error);
  maxNoteBonus = chart->numNote * 150 / 400;
}

void BouncewayMusicController::resetData() {
  canGenerateNextNote = true;
  currentOpNoteIndex = 0;
  currentNoteIndex = -1;
  if (BouncewayLevelData* chart = HopData()) {
    auto& notes = chart->listNotesData;
    // Walking back from the end makes the first match the last note before the start time: with a
    // start of 10 and notes at 4, 9 and 12 the cursor lands on index 1, and the next scan begins
    // with the note at 12.
    for (size_t i = notes.size(); i-- > 0;) {
      notes[i].isTaken = false;
      if (currentNoteIndex == -1 && notes[i].startTime < chart->startTime) currentNoteIndex = static_cast<int>(i);
    }
  }
  canStartGame = true;
}

BouncewayNoteData* BouncewayMusicController::ScanFromCursor(bool side, bool claim) {
  BouncewayLevelData* chart = HopData();
  if (!chart) return nullptr;
  auto& notes = chart->listNotesData;
  const int count = static_cast<int>(notes.size());
  // Once the cursor stands on the second-to-last note the track is done; a
  // chart of one note still gives that note.
  if (currentNoteIndex >= 0 && currentNoteIndex >= count - 2) return nullptr;
  for (int i = currentNoteIndex + 1; i < count; ++i) {
    BouncewayNoteData& n = notes[static_cast<size_t>(i)];
    if (n.mustHit != side || n.isTaken) continue;
    if (claim) {
      // Claiming moves the cursor past notes of the other side, which stay untaken for
      // GetOpNoteByTime.
      n.isTaken = true;
      currentNoteIndex = i;
    }
    return &n;
  }
  return nullptr;
}

BouncewayNoteData* BouncewayMusicController::GetNextNote(bool side) { return ScanFromCursor(side, true); }

BouncewayNoteData* BouncewayMusicController::GetNextNoteTemp(bool side) { return ScanFromCursor(side, false); }

BouncewayNoteData* BouncewayMusicController::GetOpNoteByTime(float time, bool side) {
  BouncewayLevelData* chart = HopData();
  if (!chart) return nullptr;
  auto& notes = chart->listNotesData;
  const int count = static_cast<int>(notes.size());
  if (currentOpNoteIndex > count - 1) return nullptr;
  // The list is in time order: past the first later note nothing more is due.
  for (int i = currentOpNoteIndex; i < count; ++i) {
    BouncewayNoteData& n = notes[static_cast<size_t>(i)];
    if (n.startTime >= time) break;
    if (n.mustHit == side || n.isTaken) continue;
    // The cursor rests on the claimed note, not after it; the next call passes over it by its
    // isTaken flag. A note starting exactly at the time waits.
    currentOpNoteIndex = i;
    n.isTaken = true;
    return &n;
  }
  return nullptr;
}

void BouncewayMusicController::SkipNoteToTime(float time) {
  BouncewayLevelData* chart = HopData();
  if (!chart) return;
  auto& notes = chart->listNotesData;
  for (size_t i = 0; i < notes.size(); ++i) {
    // Notes of both sides are taken here, and the cursor ends on the last one newly taken.
    if (time > notes[i].startTime && !notes[i].isTaken) {
      notes[i].isTaken = true;
      currentNoteIndex = static_cast<int>(i);
    }
  }
}

void BouncewayMusicController::OnMusicLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  totalTimePlay = musicPlayer ? musicPlayer->GetLength() : 0;
  if (currentSong.startTime >= totalTimePlay) currentSong.startTime = 0;
  if (currentSong.endTime > totalTimePlay) currentSong.endTime = totalTimePlay;
  if (currentSong.startTime > 0 && gameController) {
    PlayMusic();
    gameController->SkipTime(currentSong.startTime);
    PauseMusic();
  }
  DebugLogger::LogInfo("SongAudioLoadFinished");
  DebugLogger::LogInfo("totalTime :: " + Number::ToString(totalTimePlay, {}, Culture::Invariant) + " -- startTime :: " +
                       Number::ToString(musicPlayer ? musicPlayer->GetTime() : 0.0f, {}, Culture::Invariant));
  beatIndex = 0;
  preBeatIndex = 0;
  // Audio loaded again within the delay must not leave two waits running, or initGame would be
  // called twice.
  if (initRoutine_.IsRunning()) StopCoroutine(initRoutine_);
  // The controller goes in as a parameter because a coroutine keeps its parameters in its own
  // frame, while a capture would die with this temporary lambda.
  initRoutine_ = StartCoroutine([](BouncewayMusicController* self) -> Routine {
    co_await Seconds(kInitGameDelay);
    if (self->initGame) self->initGame();
  }(this));
  // The play's count-in starts here, as in the core play.
  if (gameController) gameController->startGame(1);
}

}  // namespace game
