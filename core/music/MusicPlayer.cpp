/*
 * Loads a song's one or two tracks into two child audio sources, then starts, pauses and seeks
 * them together. The map's clips and music files both end in OnSongAudioLoaded, which reports
 * completion once the needed clips are in place; a handed-over clip reports at once, and a failed
 * file raises onLoadMusicError. Awake must have made the sources before a load can place clips.
 * The paused_ flag makes Play resume instead of restart, and isClipFromFile tells Dispose whether
 * there are clips to destroy.
 */
#include "core/music/MusicPlayer.h"

#include "base/log/DebugLogger.h"
#include "core/music/AudioClipDownload.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/web/WebAddress.h"

namespace game {

namespace {
Ref<AudioSource> MakeSource(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* src = go->AddComponent<AudioSource>();
  src->playOnAwake = false;
  return Ref<AudioSource>(src);
}
}  // namespace

void MusicPlayer::Awake() {
  mainSource = MakeSource(gameObject(), "MainSource");
  voiceSource = MakeSource(gameObject(), "VoiceSource");
  SetVolume(true, 1);
  SetVolume(false, 1);
  DebugLogger::LogInfo("Init audio source");
}

double MusicPlayer::GetTime() { return mainSource ? mainSource->time() : 0.0; }

bool MusicPlayer::IsPlaying() { return !paused_ && mainSource && mainSource->isPlaying(); }

float MusicPlayer::GetLength() { return mainSource && mainSource->clip() ? mainSource->clip()->length() : 0.0f; }

float MusicPlayer::GetClipLength() { return MusicPlayer::GetLength(); }

// Completion is raised inside this call, so listeners must subscribe before it. It also clears
// hasVocal in the caller's own song record.
void MusicPlayer::LoadSongAudio(Song* song_, AudioClip* clip) {
  song = song_;
  paused_ = false;
  if (song) song->hasVocal = false;  // a handed-over clip is always one track
  if (mainSource) mainSource->set_clip(clip);
  onLoadMusicCompleted.Invoke();
  isLoadReported = true;
  isClipFromFile = false;
}

void MusicPlayer::LoadSongAudio(Song* song_, const MusicMapData* mapData) {
  song = song_;
  isClipFromFile = false;
  isLoadReported = false;
  paused_ = false;
  loadError.clear();
  if (mapData != nullptr && mapData->musicInst) {
    if (mainSource) mainSource->set_clip(mapData->musicInst.get());
    if (HasVocal()) {
      if (voiceSource) voiceSource->set_clip(mapData->musicVoice.get());
    } else if (voiceSource) {
      voiceSource->Stop();
    }
    // Completion comes a fixed step later, not inside this call.
    StartCoroutine(WaitFixedThenLoaded());
    return;
  }
  if (song == nullptr) {
    RaiseLoadError("No song to load");
    return;
  }
  StartCoroutine(LoadFileRoutine(mainSource, song->GetInstFileName(), true));
  // The two files load independently and may finish in either order; each calls OnSongAudioLoaded,
  // and only the one that completes the pair reports.
  if (HasVocal()) StartCoroutine(LoadFileRoutine(voiceSource, song->GetVoicesFileName(), false));
}

Routine MusicPlayer::WaitFixedThenLoaded() {
  co_await FixedStep();
  OnSongAudioLoaded();
}

std::optional<std::string> MusicPlayer::MusicFileAddress(const std::string& fileName) {
  if (!SafePath::IsSafeId(fileName) || !SafePath::IsSafeId(fileName + ".mp3")) return std::nullopt;
  const std::string relative = "/MusicData/" + fileName + ".mp3";
  const std::string local = Application::persistentDataPath() + relative;
  if (File::Exists(local)) return "file://" + local;
  return "jar:file://" + Application::dataPath() + "!/assets" + relative;
}

void MusicPlayer::RaiseLoadError(const std::string& why) {
  // Stored before the event, so a listener can already read the reason.
  loadError = why;
  Debug::LogError("Music load failed: " + why);
  onLoadMusicError.Invoke();
}

// Source and name are taken by value because the coroutine outlives the call that started it.
Routine MusicPlayer::LoadFileRoutine(Ref<AudioSource> source, std::string fileName, bool isMain) {
  auto address = MusicFileAddress(fileName);
  if (!address) {
    RaiseLoadError("Unsafe music file name: " + fileName);
    co_return;
  }
  DebugLogger::LogInfo("load from directory :: path :: " + *address);
  WebAddress parsed = WebAddress::Parse(*address);
  if (parsed.kind == WebAddress::Kind::Refused) {
    RaiseLoadError(parsed.error + ": " + *address);
    co_return;
  }
  // The web layer names any unreadable local file a lost connection; a song
  // shipped without its music is the song's fault, so say which file is gone.
  if (parsed.kind == WebAddress::Kind::LocalFile && !File::Exists(parsed.path)) {
    RaiseLoadError("Music file missing: MusicData/" + fileName + ".mp3");
    co_return;
  }
  auto request = DownloadHandlerAudioClip::GetAudioClip(*address);
  auto op = request->Send();
  co_await op;
  // A failure seen only at completion is still a failure: no clip, no ready.
  auto clip = DownloadHandlerAudioClip::GetContent(*request);
  if (!clip) {
    std::string why = request->error().empty() ? "No audio in " + *address : request->error();
    request->Dispose();
    RaiseLoadError(why);
    co_return;
  }
  (isMain ? mainFileClip_ : voiceFileClip_) = clip;
  // The member keeps the file's clip owned while the source plays it; the source needs it before
  // OnSongAudioLoaded checks for clips.
  if (source) source->set_clip(clip.get());
  isClipFromFile = true;
  request->Dispose();
  OnSongAudioLoaded();
}

void MusicPlayer::OnSongAudioLoaded() {
  bool a1 = mainSource && mainSource->clip();
  bool a2 = voiceSource && voiceSource->clip();
  DebugLogger::LogInfo(std::string("Load song complete ") + (a1 ? " audio 1 " : " ") + (a2 ? " audio 2" : ""));
  if (IsSongAudioReady()) {
    onLoadMusicCompleted.Invoke();
    isLoadReported = true;
  }
}

// With a vocal, the first clip to arrive gives false and the second true, then false again once
// completion is reported. A one-track song stays ready as long as its clip is set.
bool MusicPlayer::IsSongAudioReady() {
  if (song == nullptr) return false;
  bool mainClip = mainSource && mainSource->clip();
  if (mainClip && !song->hasVocal) return true;
  bool voiceClip = voiceSource && voiceSource->clip();
  return song->hasVocal && mainClip && voiceClip && !isLoadReported;
}

void MusicPlayer::Play() {
  if (song == nullptr) return;
  // After a pause the tracks go on from where they stood (a fresh start
  // would rewind them).
  auto start = [this](AudioSource* src) {
    if (src == nullptr) return;
    if (paused_ && src->clip() && !src->isPlaying()) src->UnPause();
    else src->Play();
  };
  start(mainSource.get());
  if (HasVocal()) start(voiceSource.get());
  // Cleared only after both tracks have started, since start reads it for each.
  paused_ = false;
}

void MusicPlayer::Pause() {
  if (song == nullptr || !mainSource) return;
  // A pause before the tracks ever sounded leaves them to a fresh start:
  // resuming a source that never played would keep it silent.
  if (mainSource->isPlaying()) paused_ = true;
  mainSource->Pause();
  if (HasVocal() && voiceSource) voiceSource->Pause();
}

// The qualified call bypasses overrides, so a MusicVideoPlayer silences its sound here while its
// video runs on.
void MusicPlayer::PauseAudio() { MusicPlayer::Pause(); }

// Both tracks jump to the same position, or the vocal would drift from the instrumental.
void MusicPlayer::ChangeTime(float time) {
  if (mainSource) mainSource->set_time(time);
  if (HasVocal() && voiceSource) voiceSource->set_time(time);
}

void MusicPlayer::ChangePlaybackSpeed(float speed) {
  if (mainSource) mainSource->set_pitch(speed);
  if (voiceSource) voiceSource->set_pitch(speed);
}

void MusicPlayer::SetVolume(bool isVoice, float volume) {
  AudioSource* src = isVoice ? voiceSource.get() : mainSource.get();
  // A stored volume of 0.5 and a request of 0.8 give 0.4. The setting is read only now, so a later
  // change to it needs another call.
  if (src) src->volume = CurrentVolume() * volume;
}

void MusicPlayer::Dispose() {
  // Clips from the map or handed over by a caller are not this player's to destroy.
  if (!mainSource || !isClipFromFile) return;
  for (auto* pair : {&mainFileClip_, &voiceFileClip_}) {
    AudioSource* src = pair == &mainFileClip_ ? mainSource.get() : voiceSource.get();
    if (src && src->clip()) {
      AudioClip* clip = src->clip();
      // The source is stopped and lets go of the clip before its data is unloaded and destroyed.
      src->Stop();
      src->set_clip(nullptr);
      clip->UnloadAudioData();
      Object::DestroyImmediate(clip);
    }
    pair->reset();
  }
  isClipFromFile = false;
}

void MusicVideoPlayer::LoadSongAudio(Song* song_, const MusicMapData* mapData) {
  MusicPlayer::LoadSongAudio(song_, mapData);
  if (mapData != nullptr && mapData->videoPlayer) {
    videoPlayer = mapData->videoPlayer;
    // Keeps the video from starting by itself; it starts with the audio in Play.
    videoPlayer->playOnAwake = false;
  }
}

void MusicVideoPlayer::Play() {
  MusicPlayer::Play();
  if (videoPlayer) videoPlayer->Play();
}

void MusicVideoPlayer::Pause() {
  MusicPlayer::Pause();
  if (videoPlayer) videoPlayer->Pause();
}

}  // namespace game
