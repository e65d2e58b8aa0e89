/*
 * Runs a song's timing: it reads the charts, loads the audio, ticks the beat and releases notes as
 * the music reaches them. Init has to come first, because it stores the host, fills the level data
 * and picks the player that LoadMusic then needs. Loading ends in one of two callbacks, and the
 * successful one fixes the time range and starts the game. From then on Update follows the
 * player's clock, while the note cursor moves only when the play asks for notes. Tempo, beat index
 * and cursor are shared state, so seeking and tempo changes adjust them together with the notes'
 * isGenerate flags.
 */
#include "core/music/MusicController.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "core/music/INotePlayer.h"
#include "core/music/SongStreamVideoPlayer.h"
#include "core/stage/SceneObjectUtils.h"
#include "engine/math/Mathf.h"
#include "engine/text/Number.h"
#include "engine/time/Time.h"

namespace game {

namespace {
std::string Num(float v) { return Number::ToString(v, {}, Culture::Invariant); }
// Side 0 takes any note, 1 those without mustHitSection, 2 those with it. Another value matches
// nothing.
bool SideMatches(const BoxBaseData& n, int side) {
  return side == 0 || (side == 1 && !n.mustHitSection) || (side == 2 && n.mustHitSection);
}
}  // namespace

float MusicController::BeatDelay() { return GameConfig::DELAY_TIME_PLAY_MUSIC + GameConfig::DELAY_TIME_CUSTOM_DEFAULT; }

double MusicController::GetCurrentTimePlay() { return musicPlayer ? musicPlayer->GetTime() : 0.0; }

void MusicController::SetTimePlayMusic(float time) {
  if (musicPlayer) musicPlayer->ChangeTime(time);
}

void MusicController::PlayMusic() {
  if (musicPlayer) musicPlayer->Play();
}

void MusicController::PauseMusic() {
  if (musicPlayer) musicPlayer->Pause();
}

void MusicController::PauseMusicAudio() {
  if (musicPlayer) musicPlayer->PauseAudio();
}

// The host is stored before the helpers run because they read the custom times and charts through
// it. currentSong is a copy: the custom range changes the copy, while hasVocal is written to the
// caller's song.
void MusicController::Init(Song& song, MusicPlayHost* host) {
  DebugLogger::LogInfo("Song info: id = " + song.id + ", fileId = " + song.fileId);
  gameController = host;
  currentSong = song;
  ApplyCustomTimeRange(song);
  resetData();
  SetupLevelData(song);
  limitRound = 10;
  if (levelData) bpm = levelData->bpm;
  timePerBeat = SecondsPerBeat(bpm);
  MusicMapData* map = host ? host->musicMapData() : nullptr;
  if (map != nullptr && map->videoPlayer) {
    // A streaming player already sitting on the video object is preferred; otherwise a
    // MusicVideoPlayer is added to this object.
    if (auto* yt = map->videoPlayer->gameObject()->GetComponent<SongStreamVideoPlayer>()) {
      musicPlayer = Ref<MusicPlayer>(yt);
    } else {
      musicPlayer = Ref<MusicPlayer>(gameObject()->AddComponent<MusicVideoPlayer>());
    }
  }
}

void MusicController::ApplyCustomTimeRange(const Song& song) {
  float startCustom = gameController ? gameController->startTimeCustom() : 0;
  float endCustom = gameController ? gameController->endTimeCustom() : 0;
  // Custom times count from 1 second up, and a custom end must also lie after the chosen start.
  // With a custom start of 30 and a custom end of 20, the start becomes 30 and the song's own end
  // stays.
  float start = startCustom >= 1 ? startCustom : song.startTime;
  currentSong.startTime = start;
  currentSong.endTime = (endCustom >= 1 && start < endCustom) ? endCustom : song.endTime;
}

void MusicController::resetData() {
  currentNoteIndex = 0;
  currentNoteBonus = 0;
  canStartGame = false;
  canGenerateNextNote = true;
  DebugLogger::LogInfo("Reset music controller");
}

// Reads the main chart, then the vocal chart if the map has a voice player. The main one goes
// first because the vocal read takes it as an argument. A failed read is logged and the set-up
// goes on.
void MusicController::SetupLevelData(Song& song) {
  if (gameController == nullptr) return;
  std::string mapName = song.GetFileName() + gameController->gameDifficultyText();
  LevelData* chart = SceneObjectUtils::GetOrAddComponent<LevelData>(Ref<GameObject>(gameObject()));
  levelData = Ref<LevelData>(chart);
  ChartReadResult read = gameController->LoadChart(*chart, song, mapName);
  if (!read) Debug::LogError("Chart " + mapName + " not read: " + read.error);
  MusicMapData* map = gameController->musicMapData();
  if (map != nullptr && map->HasVoicePlayer()) {
    // One vocal chart component, reused by later set-ups of the same play:
    // each set-up starts its cursor and pitch sums afresh.
    if (!voiceData) voiceData = Ref<LevelData>(gameObject()->AddComponent<LevelData>());
    voiceData->ResetVoiceState();
    ChartReadResult voiceRead = gameController->LoadVoiceChart(*voiceData, *chart);
    if (!voiceRead) Debug::LogError("Voice chart not read: " + voiceRead.error);
    if (map->myPlayer) map->myPlayer->InitSoundFont(*voiceData, 0);
    if (map->opPlayer) map->opPlayer->InitSoundFont(*voiceData, 0);
    // 20 / bpm is a third of a beat, about 0.167 s at 120 beats a minute.
    if (auto* player = INotePlayer::Current()) player->PrepareVoices(20.0f / static_cast<float>(chart->bpm));
  }
  song.hasVocal = map != nullptr && map->musicVoice.IsSet() && !map->HasBothVoicePlayer();
  // Multiplied before dividing, as 150 / 400 alone is 0 in integers. 80 notes give 12000 / 400 =
  // 30.
  maxNoteBonus = chart->numNote * 150 / 400;
}

void MusicController::LoadMusic(Song& song) {
  DebugLogger::LogInfo("StartLoadMusic :: " + Num(Time::realtimeSinceStartup()));
  if (!musicPlayer) {
    OnMusicLoadError();
    return;
  }
  isLoadMusicError = false;
  loadError.clear();
  // The handlers come off the player that last received them, which need not be the current one
  // since Init can replace musicPlayer. A repeated load thus leaves no earlier subscription
  // behind.
  if (subscribed_ && subscribedPlayer_) {
    subscribedPlayer_->onLoadMusicCompleted.Remove(this, &MusicController::OnMusicLoaded);
    subscribedPlayer_->onLoadMusicError.Remove(this, &MusicController::OnMusicLoadError);
  }
  // Subscribed before the load begins, so a result reported from within LoadSongAudio is still
  // heard.
  musicPlayer->onLoadMusicCompleted.Add(this, &MusicController::OnMusicLoaded);
  musicPlayer->onLoadMusicError.Add(this, &MusicController::OnMusicLoadError);
  subscribed_ = true;
  subscribedPlayer_ = musicPlayer;
  AudioClip* custom = gameController ? gameController->customAudioClip() : nullptr;
  if (custom != nullptr) {
    musicPlayer->LoadSongAudio(&song, custom);
  } else {
    musicPlayer->LoadSongAudio(&song, gameController ? gameController->musicMapData() : nullptr);
  }
}

void MusicController::OnMusicLoaded() {
  canStartGame = true;
  canGenerateNextNote = true;
  totalTimePlay = musicPlayer ? musicPlayer->GetLength() : 0;
  // The range can be checked only now that the length is known. In a 180 s song a start of 200
  // falls back to 0 and an end of 200 becomes 180. An end of 0 stays 0, which the other methods
  // read as the whole song.
  if (currentSong.startTime >= totalTimePlay) currentSong.startTime = 0;
  if (currentSong.endTime > totalTimePlay) currentSong.endTime = totalTimePlay;
  if (currentSong.startTime > 0 && gameController) gameController->SkipTime(currentSong.startTime);
  DebugLogger::LogInfo("SongAudioLoadFinished");
  DebugLogger::LogInfo("totalTime :: " + Num(totalTimePlay) +
                       " -- startTime :: " + Num(musicPlayer ? musicPlayer->GetTime() : 0));
  if (gameController) gameController->startGame(1);
  beatIndex = 0;
  preBeatIndex = 0;
}

// Depends on totalTimePlay when the song has no end time, so the answer holds only after the music
// has loaded.
int MusicController::ReachableNotes() {
  if (!levelData) return 0;
  const float end = currentSong.endTime > 0 ? currentSong.endTime : totalTimePlay;
  return levelData->ReachableNotes(currentSong.startTime, end);
}

void MusicController::OnMusicLoadError() {
  Debug::Log("SongAudioLoadError");
  // Reported, so the play can say so instead of waiting for a start that
  // will never come.
  isLoadMusicError = true;
  loadError = musicPlayer && !musicPlayer->loadError.empty() ? musicPlayer->loadError : "No music player";
  onMusicLoadFailed.Invoke();
}

void MusicController::Update() {
  if (!musicPlayer) return;
  float t = musicPlayer->GetTime();
  currentTime = t;
  const float D = BeatDelay();
  // Near the song's start and end the beat runs on the time since the level loaded, so ticking
  // doesn't depend on the song clock there. In between, the song's own time drives it.
  if (t < 0.1f || t >= musicPlayer->GetLength() - GameConfig::DELAY_TIME_PLAY_MUSIC) {
    float L = Time::timeSinceLevelLoad();
    float p = SecondsPerBeat(bpm);
    if (L - D > p * static_cast<float>(preBeatIndex)) {
      preBeatIndex = NextBeatIndex(L, p);
      beatIndex = preBeatIndex;
      TickAll(bpm);
    }
  } else if (canStartGame) {
    float p = SecondsPerBeat(bpm);
    // A positive preBeatIndex means the level clock was counting until now. Its index means
    // nothing on the song clock, so both restart at 0.
    if (preBeatIndex > 0) {
      preBeatIndex = 0;
      beatIndex = 0;
    }
    // With 0.5 s a beat and beatIndex 3, the tick comes once t - D passes 1.5 s. One tick a frame
    // at most, even after a long frame.
    if (t - D > p * static_cast<float>(beatIndex)) {
      beatIndex = NextBeatIndex(t, p);
      TickAll(bpm);
    }
    MusicMapData* map = gameController ? gameController->musicMapData() : nullptr;
    if (map != nullptr && map->HasVoicePlayer() && voiceData != nullptr) {
      for (BoxBaseData* n : voiceData->GetNextNote(t)) SingVoiceNote(*n, p);
    }
  }
  // Done after the beat test, so a tempo change first affects the beat in the next frame.
  UpdateBpmByTime(currentTime);
  if (levelData) UpdateBeatPosition();
}

// Marks the note released, then lets each enabled voice it belongs to sing it. The length is
// trimmed in the chart's own note: at 0.5 s a beat and a voiceBpmMaxTime of 4, a 3 s note becomes
// 2 s. Volume is touched only for a note of one side; a note shared by both leaves it alone.
void MusicController::SingVoiceNote(BoxBaseData& note, float p) {
  note.isGenerate = true;
  MusicMapData* map = gameController ? gameController->musicMapData() : nullptr;
  if (map == nullptr) return;
  auto clampLength = [&] {
    float cap = p * map->voiceBpmMaxTime;
    if (note.length < 0) note.length = 0;
    if (note.length > cap) note.length = cap;
  };
  if (map->myPlayer && map->myPlayer->IsVoiceEnabled() && note.isHeroVoice) {
    if (!note.isOpVoice && musicPlayer) musicPlayer->SetVolume(true, 0);
    clampLength();
    map->myPlayer->Sing(note);
  }
  if (map->opPlayer && map->opPlayer->IsVoiceEnabled() && note.isOpVoice) {
    if (!note.isHeroVoice && musicPlayer) musicPlayer->SetVolume(true, 0);
    clampLength();
    map->opPlayer->Sing(note);
  }
}

// Both ends of a span count and the first match wins, so on a shared boundary the span earlier in
// the list holds. Outside all spans the last tempo stays.
void MusicController::UpdateBpmByTime(float time) {
  if (!levelData) return;
  for (const BPMInfo& span : levelData->listBPMChanged) {
    if (span.startTime <= time && time <= span.endTime) {
      ChangeBPM(span.toBpm);
      return;
    }
  }
}

void MusicController::ChangeBPM(int newBpm) {
  if (newBpm < 1 || newBpm == bpm) return;
  DebugLogger::LogInfo(">>>> Change BPM from " + std::to_string(bpm) + " to " + std::to_string(newBpm) + " at time " +
                       Num(GetCurrentTimePlay()));
  // An index counted in old beats would be compared with new beat lengths. From 0, the next test
  // passes as soon as t exceeds the delay, and NextBeatIndex realigns the index to the new tempo.
  beatIndex = 0;
  bpm = newBpm;
}

// time * bpm / 15 makes four steps a beat, with fractions cut off. At 120, 2 s is 16 steps; in a
// span starting at 10 s with step 80, time 12 gives 80 + 16 = 96. A span's end is excluded here,
// so a boundary belongs to the span that starts there.
int32_t MusicController::GetStepAtTime(float time) {
  if (levelData) {
    for (const BPMInfo& span : levelData->listBPMChanged) {
      if (span.startTime <= time && time < span.endTime)
        return span.curStepAtStartTime + Mathf::TruncToInt((time - span.startTime) * static_cast<float>(bpm) / 15.0f);
    }
  }
  return Mathf::TruncToInt(time * static_cast<float>(bpm) / 15.0f);
}

// Releases at most one note a call, so notes starting together take several calls. The pointer
// leads into levelData's own vector and lasts only as long as that vector isn't resized.
BoxBaseData* MusicController::GetNextNote(float time) {
  if (!levelData || currentNoteIndex < 0 || static_cast<size_t>(currentNoteIndex) >= levelData->boxes.size())
    return nullptr;
  BoxBaseData& n = levelData->boxes[static_cast<size_t>(currentNoteIndex)];
  if (n.isGenerate || time < n.start_time) return nullptr;
  n.isGenerate = true;
  ++currentNoteIndex;
  return &n;
}

// Passes over notes up to and including the given time, marking them released without handing them
// out.
void MusicController::SkipNoteToTime(float time) {
  if (!levelData) return;
  while (currentNoteIndex >= 0 && static_cast<size_t>(currentNoteIndex) < levelData->boxes.size()) {
    BoxBaseData& n = levelData->boxes[static_cast<size_t>(currentNoteIndex)];
    if (n.start_time > time) break;
    n.isGenerate = true;
    ++currentNoteIndex;
  }
}

// Works in both directions, unlike SkipNoteToTime: later notes become unreleased again. The cursor
// ends as the number of notes already started, which is the next note's index only if the chart is
// sorted.
void MusicController::DebugSeekNoteToTime(float time) {
  currentNoteIndex = 0;
  if (!levelData) return;
  for (size_t i = 0; i < levelData->boxes.size(); ++i) {
    BoxBaseData& n = levelData->boxes[i];
    if (time >= n.start_time) {
      n.isGenerate = true;
      ++currentNoteIndex;
    } else {
      n.isGenerate = false;
    }
  }
}

bool MusicController::CheckEndSong() {
  if (!musicPlayer) return false;
  float end = currentSong.endTime > 0 ? currentSong.endTime : musicPlayer->GetLength();
  // Stops two frames plus 0.1 s early, before the player runs out. With an end of 100 and 0.02 s
  // frames the threshold is 99.86; note generation closes a second sooner, past 98.86.
  float threshold = end - 2.0f * Time::deltaTime() - 0.1f;
  float t = musicPlayer->GetTime();
  if (canGenerateNextNote && t > threshold - 1.0f) canGenerateNextNote = false;
  if (t >= threshold) {
    PauseMusic();
    return true;
  }
  return false;
}

// Strictly later than the given time, and first in list order, so on a sorted chart it is the
// nearest one. It doesn't touch the cursor or the flags.
BoxBaseData* MusicController::GetNoteByTime(float time, int side) {
  if (!levelData) return nullptr;
  for (size_t i = 0; i < levelData->boxes.size(); ++i) {
    BoxBaseData& n = levelData->boxes[i];
    if (n.start_time > time && SideMatches(n, side)) return &n;
  }
  return nullptr;
}

// Finds the next note of the side, then the first note of the opposite side after it. One that
// starts at the very same time is not found, as the comparison is strict.
BoxBaseData* MusicController::GetNextNoteSwap(float time, int side) {
  BoxBaseData* n = GetNoteByTime(time, side);
  if (n == nullptr) return nullptr;
  return GetNoteByTime(n->start_time, n->mustHitSection ? 1 : 2);
}

int MusicController::GetMaxNoteByTag(const std::string& tag, int filter, float gap) {
  NoteWindowCount ask{filter, gap, 0};
  CountNotesInWindows(tag, std::span<NoteWindowCount>(&ask, 1));
  return ask.count;
}

void MusicController::CountNotesInWindows(const std::string& tag, std::span<NoteWindowCount> asks) {
  struct Span {
    float start, end;
  };
  // The notes of the tag, any kind, short and long: one walk over the chart
  // fills the lists the questions need, so a few questions cost about one.
  std::vector<Span> lists[3];
  bool sorted[3] = {true, true, true};
  bool wanted[3] = {false, false, false};
  // Maps the kind asked for to a list: -1 to all notes, 0 to short, 1 to long. Any other kind gets
  // no list and ends with a count of 2.
  auto listOf = [](int kind) { return kind == -1 ? 0 : kind == 0 ? 1 : kind == 1 ? 2 : -1; };
  for (const NoteWindowCount& ask : asks)
    if (const int l = listOf(ask.kind); l >= 0) wanted[l] = true;
  if (levelData && (wanted[0] || wanted[1] || wanted[2])) {
    const std::vector<BoxBaseData>& boxes = levelData->boxes;
    for (int l = 0; l < 3; ++l)
      if (wanted[l]) lists[l].reserve(boxes.size());
    // The tag test looks at the text only when the tags' lengths agree.
    const bool untagged = tag.empty();
    for (const BoxBaseData& n : boxes) {
      if (untagged ? !n.note_tag.empty() : n.note_tag != tag) continue;
      const Span span{n.start_time, n.start_time + n.length};
      auto add = [&](int l) {
        if (!wanted[l]) return;
        std::vector<Span>& list = lists[l];
        // Equal starts still count as sorted, so a chart already in order skips the sort below.
        sorted[l] = sorted[l] && (list.empty() || !(span.start < list.back().start));
        list.push_back(span);
      };
      add(0);
      add(n.IsLongNote() ? 2 : 1);
    }
  }
  for (int l = 0; l < 3; ++l)
    if (!sorted[l])
      std::stable_sort(lists[l].begin(), lists[l].end(),
                       [](const Span& a, const Span& b) { return a.start < b.start; });
  for (NoteWindowCount& ask : asks) {
    const int l = listOf(ask.kind);
    static const std::vector<Span> kNone;
    const std::vector<Span>& notes = l >= 0 ? lists[l] : kNone;
    const float gap = ask.window;
    // Each note and the later ones starting less than `gap` after its end.
    // On notes sorted by start the first one outside only moves forward: a
    // long note that reached past a later note's window already counted
    // more than that note could, so the window never steps back.
    size_t outside = 0;
    size_t most = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
      outside = std::max(outside, i + 1);
      while (outside < notes.size() && notes[outside].start - notes[i].end < gap) ++outside;
      // Counts the later notes only, not note i itself, hence the 2 added at the end. Zero-length
      // notes at 0, 0.5 and 1.0 with a gap of 0.8 each see at most one later note, so the count is
      // 3.
      most = std::max(most, outside - i - 1);
    }
    // The pool keeps one more than the most seen at once.
    ask.count = static_cast<int>(most) + 2;
  }
}

// Rates by the share of the whole track played, with one second added; the argument is unused. In
// a 200 s song, 61 s gives 62 / 200 = 31 percent and one star.
int MusicController::GetGameStarByNotePass(int) {
  // No music length yet: nothing has been played.
  if (!(totalTimePlay > 0) || !musicPlayer) return 0;
  float f = (static_cast<float>(musicPlayer->GetTime()) + 1) / totalTimePlay * 100;
  if (f > 99) return 3;
  if (f > 60) return 2;
  if (f > 30) return 1;
  return 0;
}

// Handlers are removed before the player is disposed, so nothing it reports while closing reaches
// this controller.
void MusicController::Dispose() {
  if (subscribedPlayer_) {
    subscribedPlayer_->onLoadMusicCompleted.Remove(this, &MusicController::OnMusicLoaded);
    subscribedPlayer_->onLoadMusicError.Remove(this, &MusicController::OnMusicLoadError);
  }
  subscribed_ = false;
  if (musicPlayer) musicPlayer->Dispose();
}

void MusicController::OnDestroy() {
  // Leave no handler behind on a player that outlives this controller.
  if (subscribedPlayer_) {
    subscribedPlayer_->onLoadMusicCompleted.Remove(this, &MusicController::OnMusicLoaded);
    subscribedPlayer_->onLoadMusicError.Remove(this, &MusicController::OnMusicLoadError);
  }
}

}  // namespace game
