#pragma once
// The game's one audio manager, kept for the whole run: background music
// (switched at once or with a short fade, looped, or limited to a section),
// pooled effect and voice sources, and the stored volumes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singletons/SingletonComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/scenes/SceneManager.h"

namespace game {

enum class SoundType : int32_t { Background = 0, Voice = 1, SFX = 2 };

class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  virtual void StopBGM() = 0;
  virtual void PauseBGM() = 0;
  virtual void Mute(bool mute) = 0;
  virtual void MusicOn(bool on) = 0;
  virtual void EffectOn(bool on) = 0;
  virtual void PlaySFX(const std::string& name, const std::string& folder, float volume) = 0;
  virtual void PlayBGMusic(const std::string& name) = 0;
  virtual void SetBGMLoop(bool loop) = 0;
  virtual void SetAudioSourceSFXMax(int count) = 0;
  virtual void SetAudioSourceVoiceMax(int count) = 0;
  virtual void PlayVoiceClip(const std::string& name) = 0;
  virtual void ChangeMasterVolume(float value) = 0;
  virtual void ChangeBGMusicVolume(float value) = 0;
  virtual void ChangeSFXVolume(float value) = 0;
  virtual void ChangeVoiceVolume(float value) = 0;
  virtual bool IsMute() = 0;
  virtual AudioSource* GetAudioSourceVoice() = 0;
  virtual AudioSource* GetAudioSourceSFX() = 0;
};

class AudioManager2 : public SingletonComponent<AudioManager2>, public IAudioManager {
 public:
  std::string TypeName() const override { return "AudioManager2"; }

  // A section of the music to play, set up by SetRangeBGMMusic.
  struct BgmRangeRoutine {
    bool isLoop = false;
    float loopStart = 0;
    float loopEnd = 0;
  };

  Ref<AudioSource> bgmSource;
  std::vector<Ref<AudioSource>> audioSourcesSFX;
  std::vector<Ref<AudioSource>> audioSourcesVoices;
  float bgmVolumeScale = 1;
  Coroutine loopRoutine;
  int sfxSourceMax = 6;
  int voiceSourceMax = 6;
  static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;
  static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;
  Ref<AudioClip> lastBgmClip;
  float gameVolume = 1;

  // Whether a music player screen is playing its own song (it then owns the music).
  static inline std::function<bool()> IsMusicPlayerScreenPlaying = [] { return false; };

  void Awake() override;
  void OnDestroy() override;

  float musicVolume() const;
  void set_musicVolume(float v);
  float sfxVolume() const;
  void set_sfxVolume(float v);
  float voiceVolume() const;
  void set_voiceVolume(float v);
  float AllSoundValue() const;
  void set_AllSoundValue(float v);
  bool bgmISLOOP() const;
  void set_bgmISLOOP(bool v);

  void StopBGM() override;
  void PauseBGM() override;
  void Mute(bool mute) override;
  void MusicOn(bool on) override;
  void EffectOn(bool on) override;
  void PlaySFX(const std::string& name, const std::string& folder, float volume) override;
  void PlaySFX(AudioClip* clip, const std::string& folder);
  void PlayBGMusic(const std::string& name) override;
  void PlayBGMusic(AudioClip* clip, bool fade);
  void PlayBGMusicTemp(AudioClip* clip, bool fade);
  void SetBGMLoop(bool loop) override;
  void SetBGMLoop(bool isLoop, float loopStart, float loopEnd);
  BgmRangeRoutine SetRangeBGMMusic(bool isLoop, float loopStart, float loopEnd) { return {isLoop, loopStart, loopEnd}; }
  Coroutine StartRange(BgmRangeRoutine range);
  void SetAudioSourceSFXMax(int count) override { sfxSourceMax = count; }
  void SetAudioSourceVoiceMax(int count) override { voiceSourceMax = count; }
  void PlayVoiceClip(const std::string& name) override;
  void ChangeMasterVolume(float value) override;
  void ChangeBGMusicVolume(float value) override;
  void ChangeSFXVolume(float value) override;
  void ChangeVoiceVolume(float value) override;
  void UpdateVolume();
  void SetGameVolume(float value);
  // The overall game volume the settings store: level "volume_level" 0 to
  // 10 (10 when absent), divided by 10.
  static float StoredGameVolume();
  bool IsMute() override;
  AudioSource* GetAudioSourceVoice() override;
  AudioSource* GetAudioSourceSFX() override;
  void PlayBGM();
  bool IsPlayingBGM() const;
  AudioClip* GetBgmClip() const;

  static std::string GetFolder(SoundType type);
  // The clip of that kind and name (cached); none when the game has none.
  AudioClip* LoadClip(SoundType type, const std::string& name, const std::string& folder);

 private:
  void SwitchBgm(AudioClip* clip, bool fade);
  Routine FadeBgmTo(Ref<AudioClip> to);
  Routine RangeRoutine(BgmRangeRoutine range);
  void OnSceneLoaded(Scene scene, LoadSceneMode mode);
  void ResumeLastBgm();
  AudioSource* PickSource(std::vector<Ref<AudioSource>>& list, int max, float volume);
  float EffectiveMusicVolume() const { return musicVolume() * bgmVolumeScale * gameVolume; }

  std::map<std::string, std::shared_ptr<AudioClip>> loaded_;
  int sceneLoadedToken_ = 0;
};

}  // namespace game
