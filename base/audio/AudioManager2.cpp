/*
 * Plays the game's background music, sound effects and voices, and keeps their volumes in the
 * stored settings. The settings are the source of truth: getters read them back each time, while
 * the Change methods store a value and then push it to the live audio sources. Effects and voices
 * draw on two growing pools of sources, and music has one source that is switched directly or
 * through a fade. Coroutines run the fades, the looped sections and the delayed return of the last
 * song after certain scene loads, so each checks that its object still exists after waiting.
 */
#include "base/audio/AudioManager2.h"

#include <algorithm>

#include "base/constants/AudioPrefsKeys.h"
#include "base/sceneflow/SceneNames.h"
#include "base/settings/StoredSettings.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/time/Time.h"

namespace game {

namespace {
// Where muting keeps a volume so that un-muting can bring it back.
std::string BeforeMuteKey(const std::string& key) { return key + "_BEFORE_MUTE"; }
// Saves on each write, so a changed volume does not wait for a later save.
void Store(const std::string& key, float v) {
  Settings::SetFloat(key, v);
  Settings::Save();
}
// A stored volume outside 0..1 (a restored backup, a hand-edited file) reads as the default.
float StoredVolume(const std::string& key, float def) {
  // Both ends are valid, so a stored 0 stays silent, while 1.5 gives the default. NaN fails both
  // comparisons and gives the default too.
  const float v = Settings::GetFloat(key, def);
  return v >= 0.0f && v <= 1.0f ? v : def;
}
}  // namespace

void AudioManager2::Awake() {
  if (!EnsureSingleInstance()) return;  // a later copy leaves, subscribing to nothing
  AudioSource* src = GetComponent<AudioSource>();
  if (src == nullptr) {
    src = gameObject()->AddComponent<AudioSource>();
    src->playOnAwake = false;
  }
  // Must be set before SetGameVolume, which reaches this source through UpdateVolume.
  bgmSource = Ref<AudioSource>(src);
  // The stored game volume from the start, as the settings apply it.
  SetGameVolume(StoredGameVolume());
  sceneLoadedToken_ = SceneManager::sceneLoaded.Add(this, &AudioManager2::OnSceneLoaded);
}

void AudioManager2::OnDestroy() { SceneManager::sceneLoaded.Remove(sceneLoadedToken_); }

float AudioManager2::musicVolume() const { return StoredVolume(AudioPrefsKeys::MusicVolumeKey, DEFAULT_MUSIC_VALUE); }
void AudioManager2::set_musicVolume(float v) { Store(AudioPrefsKeys::MusicVolumeKey, v); }
float AudioManager2::sfxVolume() const { return StoredVolume(AudioPrefsKeys::SfxVolumeKey, DEFAULT_VOLUME_VALUE); }
void AudioManager2::set_sfxVolume(float v) { Store(AudioPrefsKeys::SfxVolumeKey, v); }
float AudioManager2::voiceVolume() const { return StoredVolume(AudioPrefsKeys::VoicesVolumeKey, DEFAULT_VOLUME_VALUE); }
void AudioManager2::set_voiceVolume(float v) { Store(AudioPrefsKeys::VoicesVolumeKey, v); }
float AudioManager2::AllSoundValue() const { return StoredVolume(AudioPrefsKeys::AllSoundKey, 1.0f); }
void AudioManager2::set_AllSoundValue(float v) { Store(AudioPrefsKeys::AllSoundKey, v); }
// The flag is stored as a float: a missing key means looping, and anything but exactly 1 means no
// loop.
bool AudioManager2::bgmISLOOP() const { return Settings::GetFloat(AudioPrefsKeys::BgmIsLoopKey, 1.0f) == 1.0f; }
void AudioManager2::set_bgmISLOOP(bool v) { Store(AudioPrefsKeys::BgmIsLoopKey, v ? 1.0f : 0.0f); }

void AudioManager2::ChangeBGMusicVolume(float value) {
  set_musicVolume(value);
  if (bgmSource) bgmSource->volume = EffectiveMusicVolume();
}

void AudioManager2::ChangeSFXVolume(float value) {
  set_sfxVolume(value);
  for (auto& s : audioSourcesSFX)
    if (s) s->volume = sfxVolume() * gameVolume;
}

void AudioManager2::ChangeVoiceVolume(float value) {
  set_voiceVolume(value);
  for (auto& s : audioSourcesVoices)
    if (s) s->volume = value * gameVolume;
}

// Overwrites all three stored volumes with one value, so their former balance is not kept.
void AudioManager2::ChangeMasterVolume(float value) {
  ChangeBGMusicVolume(value);
  ChangeSFXVolume(value);
  ChangeVoiceVolume(value);
}

// Each value is read and stored again, so an out-of-range setting is replaced on disk by its
// default here.
void AudioManager2::UpdateVolume() {
  ChangeBGMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  ChangeVoiceVolume(voiceVolume());
}

float AudioManager2::StoredGameVolume() { return StoredSettings::StoredVolume(); }

void AudioManager2::SetGameVolume(float value) {
  gameVolume = value;
  UpdateVolume();
}

// Switching back on gives the default volume, not the one chosen before; only Mute remembers that.
void AudioManager2::MusicOn(bool on) { ChangeBGMusicVolume(on ? DEFAULT_MUSIC_VALUE : 0.0f); }
void AudioManager2::EffectOn(bool on) { ChangeSFXVolume(on ? DEFAULT_VOLUME_VALUE : 0.0f); }

// With effects at 0.6, muting keeps 0.6 aside and stores 0; un-muting brings 0.6 back. Had the
// player set 0.3 meanwhile, 0.3 would stay.
void AudioManager2::Mute(bool mute) {
  const std::string* keys[] = {&AudioPrefsKeys::MusicVolumeKey, &AudioPrefsKeys::SfxVolumeKey,
                               &AudioPrefsKeys::VoicesVolumeKey};
  if (mute) {
    // The chosen volumes are kept aside (stored, so a restart keeps them too).
    if (!IsMute()) {
      // Must run before the volumes are zeroed, and only when not yet muted: a second Mute(true)
      // would otherwise keep zeros and lose the chosen values.
      Store(BeforeMuteKey(*keys[0]), musicVolume());
      Store(BeforeMuteKey(*keys[1]), sfxVolume());
      Store(BeforeMuteKey(*keys[2]), voiceVolume());
    }
    ChangeBGMusicVolume(0);
    ChangeSFXVolume(0);
    ChangeVoiceVolume(0);
    return;
  }
  for (const std::string* k : keys) {
    std::string kept = BeforeMuteKey(*k);
    // Un-muting without an earlier mute finds nothing kept and leaves the volume as it is.
    if (!Settings::HasKey(kept)) continue;
    // A volume set again while muted wins over the kept one.
    if (Settings::GetFloat(*k, 0.0f) == 0.0f) Settings::SetFloat(*k, Settings::GetFloat(kept, 0.0f));
    // Dropped once used, so that a later un-mute cannot bring back an old value.
    Settings::DeleteKey(kept);
  }
  Settings::Save();
  UpdateVolume();
}

bool AudioManager2::IsMute() { return musicVolume() == 0 && voiceVolume() == 0 && sfxVolume() == 0; }

void AudioManager2::SetBGMLoop(bool loop) {
  set_bgmISLOOP(loop);
  if (bgmSource) bgmSource->set_loop(bgmISLOOP());
}

std::string AudioManager2::GetFolder(SoundType type) {
  switch (type) {
    case SoundType::SFX: return AudioPrefsKeys::SfxFolder;
    case SoundType::Voice: return AudioPrefsKeys::VoiceFolder;
    case SoundType::Background: return AudioPrefsKeys::BackgroundFolder;
  }
  return "";
}

// The folder and name are joined with no separator, so a folder must end with its own. Clips are
// cached by full path; a failed load is not remembered, and the next call tries again.
AudioClip* AudioManager2::LoadClip(SoundType type, const std::string& name, const std::string& folder) {
  std::string path = (folder.empty() ? GetFolder(type) : folder) + name;
  auto it = loaded_.find(path);
  if (it != loaded_.end() && it->second) return it->second.get();
  auto clip = Resources::Load<AudioClip>(path);
  if (!clip) return nullptr;
  loaded_[path] = clip;
  return clip.get();
}

// Takes the first idle source, else adds one while below the limit, else cuts off the first in the
// list and reuses it. The given volume reaches only a new source, so callers set it again
// themselves.
AudioSource* AudioManager2::PickSource(std::vector<Ref<AudioSource>>& list, int max, float volume) {
  // Empty references go first, since the lines below dereference each entry without a check.
  std::erase_if(list, [](const Ref<AudioSource>& s) { return s == nullptr; });
  for (auto& s : list)
    if (!s->isPlaying()) return s.get();
  if (!list.empty() && static_cast<int>(list.size()) >= max) {
    list[0]->Stop();
    return list[0].get();
  }
  // A limit of 0 or less with no source yet still gets one source.
  auto* src = gameObject()->AddComponent<AudioSource>();
  src->playOnAwake = false;
  src->volume = volume;
  list.emplace_back(src);
  return src;
}

AudioSource* AudioManager2::GetAudioSourceSFX() {
  return PickSource(audioSourcesSFX, sfxSourceMax, sfxVolume() * gameVolume);
}

AudioSource* AudioManager2::GetAudioSourceVoice() {
  return PickSource(audioSourcesVoices, voiceSourceMax, voiceVolume() * gameVolume);
}

void AudioManager2::PlaySFX(const std::string& name, const std::string& folder, float volume) {
  AudioClip* clip = LoadClip(SoundType::SFX, name, folder);
  if (clip == nullptr) {
    Debug::Log("Not found");
    return;
  }
  AudioSource* src = GetAudioSourceSFX();
  // A volume above 0 replaces the stored one for this sound, and 0 or less means the stored one.
  // It is set on each play because a reused source still has the volume of its last sound.
  src->volume = (volume > 0 ? volume : sfxVolume()) * gameVolume;
  src->PlayOneShot(clip);
}

void AudioManager2::PlaySFX(AudioClip* clip, const std::string&) {
  if (clip == nullptr) {
    Debug::Log("Not found");
    return;
  }
  AudioSource* src = GetAudioSourceSFX();
  src->volume = sfxVolume() * gameVolume;
  src->PlayOneShot(clip);
}

void AudioManager2::PlayVoiceClip(const std::string& name) {
  AudioClip* clip = LoadClip(SoundType::Voice, name, "");
  if (clip == nullptr) {
    Debug::Log("Not found");
    return;
  }
  AudioSource* src = GetAudioSourceVoice();
  src->volume = voiceVolume() * gameVolume;
  src->PlayOneShot(clip);
}

void AudioManager2::PlayBGMusic(const std::string& name) {
  AudioClip* clip = LoadClip(SoundType::Background, name, "");
  if (clip == nullptr) {
    Debug::Log("Not found BGMusic: " + name);
    return;
  }
  PlayBGMusic(clip, true);
}

// The clip is remembered even when SwitchBgm declines to play it, so ResumeLastBgm can start it
// later. A null clip stops the music but leaves the remembered song.
void AudioManager2::PlayBGMusic(AudioClip* clip, bool fade) {
  SwitchBgm(clip, fade);
  if (clip != nullptr) lastBgmClip = Ref<AudioClip>(clip);
}

// Does not touch lastBgmClip, so the song before the temporary one is what ResumeLastBgm returns
// to.
void AudioManager2::PlayBGMusicTemp(AudioClip* clip, bool fade) { SwitchBgm(clip, fade); }

void AudioManager2::StopBGM() {
  if (!bgmSource) return;
  bgmSource->Stop();
  // With the clip cleared, PlayBGM does nothing until another clip is set.
  bgmSource->set_clip(nullptr);
}

void AudioManager2::PauseBGM() {
  if (bgmSource) bgmSource->Pause();
}

void AudioManager2::PlayBGM() {
  if (!bgmSource || bgmSource->clip() == nullptr) return;
  // Resumes a paused song where it stood.
  if (bgmSource->time() > 0 && !bgmSource->isPlaying()) bgmSource->UnPause();
  if (!bgmSource->isPlaying()) bgmSource->Play();
}

bool AudioManager2::IsPlayingBGM() const { return bgmSource && bgmSource->isPlaying(); }
AudioClip* AudioManager2::GetBgmClip() const { return bgmSource ? bgmSource->clip() : nullptr; }

void AudioManager2::SwitchBgm(AudioClip* clip, bool fade) {
  if (IsMusicPlayerScreenPlaying && IsMusicPlayerScreenPlaying()) return;
  if (!bgmSource) return;
  // Asking for the song already playing must not restart it. A null clip passes on, as it is the
  // request for silence.
  if (bgmSource->clip() == clip && clip != nullptr && bgmSource->isPlaying()) return;
  if (fade) {
    StartCoroutine(FadeBgmTo(Ref<AudioClip>(clip)));
    return;
  }
  bgmSource->set_clip(clip);
  if (clip) bgmSource->Play();
  bgmSource->volume = EffectiveMusicVolume();
  bgmSource->set_loop(bgmISLOOP());
}

// The fade takes about 0.3 s each way; with 0.15 s left on the way out the volume is at half. The
// source may vanish during any wait, hence the check after each one.
Routine AudioManager2::FadeBgmTo(Ref<AudioClip> to) {
  // Counts real time, so fades also run while the game is paused. The volume
  // follows the counter as a share of the fade time, from full to silence
  // and back.
  constexpr float kFade = 0.3f;
  float delay = kFade;
  if (bgmSource && bgmSource->clip()) {
    while (delay > 0) {
      if (!bgmSource) co_return;
      bgmSource->volume = delay / kFade * EffectiveMusicVolume();
      delay -= Time::unscaledDeltaTime();
      co_await NextFrame();
    }
  }
  if (!bgmSource) co_return;
  bgmSource->set_clip(to.get());
  if (to == nullptr) {
    bgmSource->Stop();
    co_return;
  }
  delay = 0;
  if (!bgmSource->isPlaying()) bgmSource->Play();
  while (delay < kFade) {
    if (!bgmSource) co_return;
    bgmSource->volume = delay / kFade * EffectiveMusicVolume();
    delay += Time::unscaledDeltaTime();
    co_await NextFrame();
  }
  if (!bgmSource) co_return;
  // The loop's last step lies below full volume, so the exact value is set here.
  bgmSource->volume = EffectiveMusicVolume();
  bgmSource->set_loop(bgmISLOOP());
}

// Equal ends are refused, so the section has a positive length. A section longer than the clip is
// only logged and still starts.
void AudioManager2::SetBGMLoop(bool isLoop, float loopStart, float loopEnd) {
  if (loopEnd <= loopStart) {
    Debug::LogError("Loop end time must be bigger than loop start time");
    return;
  }
  if (loopStart < 0 || loopEnd < 0) {
    Debug::LogError("Loop time must be bigger than 0");
    return;
  }
  AudioClip* clip = bgmSource ? bgmSource->clip() : nullptr;
  if (clip && (clip->length() < loopStart || clip->length() < loopEnd) && bgmSource->isPlaying())
    Debug::LogError("Loop time must be bigger than audio clip length");
  // Ends the previous section first, or two timers would move the same source.
  StopCoroutine(loopRoutine);
  loopRoutine = StartRange(SetRangeBGMMusic(isLoop, loopStart, loopEnd));
}

Coroutine AudioManager2::StartRange(BgmRangeRoutine range) { return StartCoroutine(RangeRoutine(range)); }

// For a section from 10 to 25 it jumps to 10, waits 15 seconds, then starts over or stops. Nothing
// happens unless music is already playing.
Routine AudioManager2::RangeRoutine(BgmRangeRoutine range) {
  if (!bgmSource || !bgmSource->isPlaying()) co_return;
  if (range.loopStart == 0 && range.loopEnd == 0) {
    bgmSource->set_time(0);
    bgmSource->set_loop(bgmISLOOP());
    co_return;
  }
  // This writes the stored loop setting, so the choice also holds for songs played later.
  set_bgmISLOOP(range.isLoop);
  bgmSource->set_time(range.loopStart);
  co_await Seconds(range.loopEnd - range.loopStart);
  if (!bgmSource) co_return;
  // The section ends here: a loop goes back to its start at once, anything
  // else stops. (An end scheduled on the audio clock at loopEnd would cut a
  // later loop short, since that clock does not restart with the music.)
  if (bgmISLOOP()) {
    // Each pass is a new coroutine, and keeping its handle lets the next SetBGMLoop call stop it.
    loopRoutine = StartRange(range);
  } else {
    bgmSource->Stop();
    bgmSource->set_clip(nullptr);
  }
  bgmSource->set_loop(bgmISLOOP());
  // Starting an already playing source would rewind it to 0.
  if (bgmSource->clip() && !bgmSource->isPlaying()) bgmSource->Play();
}

void AudioManager2::OnSceneLoaded(Scene scene, LoadSceneMode) {
  if (scene.name != SceneNames::SCENE_MODE_SELECT && scene.name != SceneNames::SCENE_LEADERBOARD) return;
  // Passed as a parameter, not captured: the coroutine keeps its parameters, while the lambda
  // object is gone before the wait ends.
  Ref<AudioManager2> self(this);
  StartCoroutine([](Ref<AudioManager2> me) -> Routine {
    co_await Seconds(1.0f);
    if (me) me->ResumeLastBgm();
  }(self));
}

void AudioManager2::ResumeLastBgm() {
  // Only fills silence: music started during the one-second wait is left alone.
  if (!bgmSource || bgmSource->isPlaying() || lastBgmClip == nullptr) return;
  bgmSource->set_clip(lastBgmClip.get());
  bgmSource->Play();
  bgmSource->volume = EffectiveMusicVolume();
  bgmSource->set_loop(bgmISLOOP());
}

}  // namespace game
