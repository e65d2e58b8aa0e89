#pragma once
// Plays a clip on a game object. Positions come from the audio clock, which
// the time scale does not touch. Several sources may sit on one object.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/objects/Behaviour.h"

namespace engine {

class AudioSource : public CopyableComponent<AudioSource, Behaviour> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;
  AudioSource& operator=(const AudioSource&) = delete;
  std::string TypeName() const override { return "AudioSource"; }

  // Changing the clip stops the source.
  AudioClip* clip() const { return main_.clip.get(); }
  void set_clip(AudioClip* clip);

  float volume = 1.0f;  // 0..1
  bool mute = false;
  bool playOnAwake = true;
  Ref<AudioMixerGroup> outputMixerGroup;

  float pitch() const { return static_cast<float>(main_.pitch()); }
  void set_pitch(float pitch);
  bool loop() const { return main_.loop; }
  void set_loop(bool loop);

  void Play();
  // Starts after delay seconds of audio time (counts as playing meanwhile).
  void PlayDelayed(float delay);
  // Starts when AudioSettings::dspTime() reaches time.
  void PlayScheduled(double time);
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot; the position goes back to 0.
  void Stop();
  // Plays clip once on top of the source's own clip at volume x volumeScale;
  // it ends by itself. Pitch, pause and stop of the source apply to it.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
  void SetScheduledEndTime(double time);

  // Seconds into the clip, exact to the sample however long it plays; a set
  // is clamped to the clip.
  double time() const;
  void set_time(double seconds);
  int timeSamples() const;
  void set_timeSamples(int samples);

  // The clip or any one-shot is sounding.
  bool isPlaying() const;
  size_t oneShotCount() const { return oneShots_.size(); }
  // volume x mixer group gain, 0 when muted.
  float effectiveVolume() const;
  // The last samples.size() samples this source put out on one channel, up to
  // the current position: its clip and one-shots mixed at their volumes (what
  // a beat analyser listens to). Silence where nothing plays. A channel the
  // clip lacks reads its last channel.
  void GetOutputData(std::span<float> samples, int channel) const;

  void OnEnable() override;
  void OnDisable() override;

  // Adds what this source plays from clock time startDsp onwards to an
  // interleaved buffer at the given rate (nearest sample, no filtering):
  // mono clips go to every channel, others map channel by channel.
  void MixInto(std::span<float> interleaved, int channels, int rate, double startDsp) const;
  // Every live source mixed, as an output device pulls it (main thread).
  static void MixAll(std::span<float> interleaved, int channels, int rate, double startDsp);
  // Changes whenever what MixAll would give for some clock time changes
  // (sources, their voices, volumes, enabled states); the clips' samples
  // themselves are taken as fixed. Lets a device keep what it mixed ahead.
  static uint64_t MixKeyAll();
  // Every voice's start not yet taken by the output moves to no sooner than
  // `earliest` (see AudioPlayback::DelayStart). The clock time of the first
  // of them; infinity when none waits.
  static double DelayNewStarts(double earliest);
  // The output has mixed those starts into frames still to come.
  static void NewStartsTaken();

  // What a listener would hear now, clip by clip: every voice of an enabled
  // source that is playing, with its volume (source, mixer and one-shot scale).
  struct Sounding {
    std::string clip;
    float volume;
  };
  static std::vector<Sounding> SoundingNow();
  // The names of the clips started since the count `mark` (by Play and
  // PlayOneShot, with their volume then), the last 256 kept (names cut at 63 bytes); `mark` moves on
  // to now. Lets a route hear a click that ended before it looked.
  static std::vector<Sounding> StartedSince(uint64_t& mark);

 private:
  struct OneShot {
    AudioPlayback voice;
    float volumeScale;
  };
  void Settle(double now);
  void Listen();
  void NoteStart(const AudioClip* clip, float volumeScale) const;

  AudioPlayback main_;
  std::vector<OneShot> oneShots_;
  bool paused_ = false;
  int tickToken_ = 0;
};

}  // namespace engine
