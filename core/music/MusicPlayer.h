#pragma once
// Plays one song's audio, as one track or as an instrumental and a vocal
// track in lock-step; its main track's position is the song clock. Loads from
// a handed-over clip, from the map's clips, or from music files (user data
// folder first, then the packed assets).
#include <functional>
#include <memory>
#include <string>

#include "base/audio/AudioManager2.h"
#include "base/settings/StoredSettings.h"
#include "content/songs/Song.h"
#include "core/music/MusicMapData.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace game {
using namespace engine;

class MusicPlayer : public Behaviour {
 public:
  std::string TypeName() const override { return "MusicPlayer"; }

  Ref<AudioSource> mainSource;
  Ref<AudioSource> voiceSource;
  Event<> onLoadMusicCompleted;
  Event<> onLoadMusicError;
  // The caller's song record (it must outlive the load and the play).
  Song* song = nullptr;
  bool isLoadReported = false;
  bool isClipFromFile = false;
  // Why the last load failed (empty while none has).
  std::string loadError;

  // The overall volume setting that SetVolume scales by (the game volume
  // the settings keep, 0 to 1).
  static inline std::function<float()> CurrentVolume = [] { return StoredSettings::StoredVolume(); };

  void Awake() override;

  // The main track's position, exact to the sample (double: a float's steps
  // pass a sample's length some eight and a half minutes in).
  virtual double GetTime();
  // The main track is sounding (started, not paused, not past its end).
  virtual bool IsPlaying();
  virtual void OnSongAudioLoaded();
  virtual bool IsSongAudioReady();
  virtual void LoadSongAudio(Song* song, AudioClip* clip);
  virtual void PauseAudio();
  virtual void SetVolume(bool isVoice, float volume);
  virtual float GetClipLength();
  virtual void LoadSongAudio(Song* song, const MusicMapData* mapData);
  virtual void ChangePlaybackSpeed(float speed);
  virtual void Pause();
  virtual void Play();
  virtual float GetLength();
  virtual void ChangeTime(float time);

  AudioSource* GetAudioSource() const { return mainSource.get(); }
  void Dispose();

  // The address a music file is read from: the user data copy when present,
  // else the packed one. None for a file name that is not a plain name.
  static std::optional<std::string> MusicFileAddress(const std::string& fileName);

 protected:
  bool HasVocal() const { return song != nullptr && song->hasVocal; }
  void RaiseLoadError(const std::string& why);

 private:
  Routine LoadFileRoutine(Ref<AudioSource> source, std::string fileName, bool isMain);
  Routine WaitFixedThenLoaded();

  std::shared_ptr<AudioClip> mainFileClip_;
  std::shared_ptr<AudioClip> voiceFileClip_;
  bool paused_ = false;
};

// The map's own video plays along with the audio; the clock stays the audio's.
class MusicVideoPlayer : public MusicPlayer {
 public:
  std::string TypeName() const override { return "MusicVideoPlayer"; }
  Ref<VideoPlayer> videoPlayer;

  void LoadSongAudio(Song* song, const MusicMapData* mapData) override;
  using MusicPlayer::LoadSongAudio;
  void Play() override;
  void Pause() override;
};

// Marks the object that carries a map's video; no behaviour of its own.
class VideoPlayerController : public Behaviour {
 public:
  std::string TypeName() const override { return "VideoPlayerController"; }
};

}  // namespace game
