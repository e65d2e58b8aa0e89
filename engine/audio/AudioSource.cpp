/*
 * Plays clips by asking each voice where it stands at a given audio clock time, so nothing here
 * counts frames. A source holds one main voice and a list of one-shots, and registers itself in a
 * process-wide list that the static calls walk to mix, to build a key of the mix state, or to hold
 * back new starts. A tick listener settles the voices each frame and drops one-shots that have
 * ended. An output calls DelayNewStarts, mixes, then calls NewStartsTaken. The list, the start log
 * and the mixing scratch are shared without locks, so all of it belongs to the main thread.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/audio/AudioSettings.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
double Now() { return AudioSettings::dspTime(); }
constexpr float kMaxPitch = 3.0f;

// Never destroyed, so sources torn down at exit can still leave it.
std::vector<AudioSource*>& Live() {
  static auto* live = new std::vector<AudioSource*>;
  return *live;
}

// A ring of fixed entries: noting a start allocates nothing, as a play's
// frames must not.
struct Starts {
  static constexpr size_t kKept = 256;
  struct Entry {
    char clip[64];
    float volume;
  };
  Entry kept[kKept];
  // Starts ever noted, not entries held; entry i sits in slot i % kKept. Start number 300 goes to
  // slot 44, over start number 44.
  uint64_t count = 0;
};
Starts& StartLog() {
  static auto* log = new Starts;
  return *log;
}

// Adds one voice to the buffer, leaving what is there in place, so the caller clears it once
// before the first voice.
void MixVoice(const AudioPlayback& v, float gain, std::span<float> out, int channels, int rate, double start) {
  const AudioClip* c = v.clip.get();
  if (!c || !c->isLoaded() || gain == 0.0f) return;
  const int clipChannels = c->channels();
  const size_t frames = out.size() / static_cast<size_t>(channels);
  // One scratch vector serves all calls, which holds only while no two mixes run at once.
  static auto* at = new std::vector<int64_t>;  // reused: output devices mix every frame
  at->resize(frames);
  v.FramesAt(start, rate, *at);
  for (size_t k = 0; k < frames; ++k) {
    const int64_t f = (*at)[k];
    // A negative entry marks an output frame where the voice is silent.
    if (f < 0) continue;
    c->WaitForFrames(f + 1);  // a clip still decoding: wait for this frame
    const float* frame = c->pcm() + static_cast<size_t>(f) * clipChannels;
    // A stereo clip into four channels gives 0, 1, 1, 1: outputs past the clip's last channel
    // repeat it. Into a mono output only channel 0 is read.
    for (int ch = 0; ch < channels; ++ch)
      out[k * channels + ch] += gain * frame[clipChannels == 1 ? 0 : std::min(ch, clipChannels - 1)];
  }
}
}  // namespace

AudioSource::AudioSource() { Listen(); }

// A copy takes the settings, not what the original is playing.
AudioSource::AudioSource(const AudioSource& other)
    : CopyableComponent<AudioSource, Behaviour>(other),
      volume(other.volume),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      outputMixerGroup(other.outputMixerGroup) {
  main_.clip = other.main_.clip;
  main_.loop = other.main_.loop;
  // The pitch goes through the setter because it is tied to a clock time; the copy starts out
  // stopped, with its own listener.
  main_.set_pitch(Now(), other.main_.pitch());
  Listen();
}

// The listener captured this object's address, so it has to be gone before the memory is.
AudioSource::~AudioSource() {
  AudioSettings::RemoveTickListener(tickToken_);
  std::erase(Live(), this);
}

void AudioSource::Listen() {
  Live().push_back(this);
  tickToken_ = AudioSettings::AddTickListener([this](double now) { Settle(now); });
}

void AudioSource::set_clip(AudioClip* clip) {
  // A reference that is set but resolves to null differs from an unset one, so passing nullptr
  // then still stops the voice and clears the reference.
  if (main_.clip.get() == clip && main_.clip.IsSet() == (clip != nullptr)) return;
  main_.Stop();
  main_.clip = clip;
}

void AudioSource::set_pitch(float pitch) {
  pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
  // One clock reading serves all the voices, so the main clip and the one-shots change speed at
  // the same instant.
  double now = Now();
  main_.set_pitch(now, pitch);
  for (auto& s : oneShots_) s.voice.set_pitch(now, pitch);
}

void AudioSource::set_loop(bool loop) {
  if (main_.loop == loop) return;
  double now = Now();
  // Re-anchor at the wrapped position so turning looping off mid-lap
  // plays the rest of this lap rather than ending at once.
  if (main_.IsPlaying(now)) main_.SetTimeSamples(now, main_.TimeSamples(now));
  main_.loop = loop;
}

void AudioSource::Play() { PlayScheduled(Now()); }

void AudioSource::PlayDelayed(float delay) { PlayScheduled(Now() + std::max(0.0f, delay)); }

// Play and PlayDelayed both end up here. The start is logged at the time of the call, even when
// the sound is due later.
void AudioSource::PlayScheduled(double time) {
  if (!main_.clip) {
    Debug::LogWarning("AudioSource: Play called with no clip on '" + name + "'");
    return;
  }
  double now = Now();
  // The pause flag covers the whole source. Clearing it without resuming the one-shots would
  // strand them, since UnPause returns early once the flag is down.
  if (paused_) {
    for (auto& s : oneShots_) s.voice.UnPause(now);
    paused_ = false;
  }
  main_.Play(now, time);
  NoteStart(main_.clip.get(), 1.0f);
}

void AudioSource::Pause() {
  double now = Now();
  main_.Pause(now);
  for (auto& s : oneShots_) s.voice.Pause(now);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  double now = Now();
  main_.UnPause(now);
  for (auto& s : oneShots_) s.voice.UnPause(now);
  paused_ = false;
}

void AudioSource::Stop() {
  main_.Stop();
  oneShots_.clear();
  // With the flag cleared, a later UnPause does nothing.
  paused_ = false;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip || !clip->IsAlive()) {
    Debug::LogWarning("AudioSource: PlayOneShot called with no clip on '" + name + "'");
    return;
  }
  double now = Now();
  OneShot s{AudioPlayback{}, volumeScale};
  s.voice.clip = clip;
  // A one-shot begins at the source's current pitch, and set_pitch carries later changes to it.
  s.voice.set_pitch(now, main_.pitch());
  s.voice.Play(now, now);
  oneShots_.push_back(std::move(s));
  NoteStart(clip, volumeScale);
}

// The clip must not be null; both callers check first. A start on a disabled source is still
// logged, at volume 0.
void AudioSource::NoteStart(const AudioClip* clip, float volumeScale) const {
  Starts& log = StartLog();
  Starts::Entry& e = log.kept[log.count % Starts::kKept];
  const size_t n = std::min(clip->name.size(), sizeof e.clip - 1);
  std::memcpy(e.clip, clip->name.data(), n);
  e.clip[n] = '\0';
  e.volume = isActiveAndEnabled() ? effectiveVolume() * volumeScale : 0.0f;
  ++log.count;
}

std::vector<AudioSource::Sounding> AudioSource::StartedSince(uint64_t& mark) {
  const Starts& log = StartLog();
  // The oldest entry still held. With 300 starts logged and a mark of 10, this is 44, so entries
  // 44 to 299 are returned and 10 to 43 are lost.
  const uint64_t first = log.count - std::min<uint64_t>(log.count, Starts::kKept);
  std::vector<Sounding> out;
  for (uint64_t i = std::max(mark, first); i < log.count; ++i) {
    const Starts::Entry& e = log.kept[i % Starts::kKept];
    out.push_back({e.clip, e.volume});
  }
  mark = log.count;
  return out;
}

std::vector<AudioSource::Sounding> AudioSource::SoundingNow() {
  const double now = Now();
  std::vector<Sounding> out;
  for (const AudioSource* s : Live()) {
    if (!s->isActiveAndEnabled()) continue;
    const float gain = s->effectiveVolume();
    // Muted voices are listed too, with volume 0, and a clip playing in two voices appears twice.
    if (s->main_.clip && s->main_.IsPlaying(now)) out.push_back({s->main_.clip->name, gain});
    for (const OneShot& o : s->oneShots_)
      if (o.voice.clip && o.voice.IsPlaying(now)) out.push_back({o.voice.clip->name, gain * o.volumeScale});
  }
  return out;
}

void AudioSource::SetScheduledEndTime(double time) { main_.SetScheduledEnd(time); }

double AudioSource::time() const { return main_.Time(Now()); }

void AudioSource::set_time(double seconds) {
  AudioClip* c = main_.clip.get();
  if (!c) return;
  double t = std::clamp(seconds, 0.0, c->lengthExact());
  // The cast cuts the fraction off, so the small nudge keeps a product such as 2.9999999999 at
  // frame 3 instead of dropping it to 2.
  main_.SetTimeSamples(Now(), static_cast<int64_t>(t * c->frequency() + 1e-6));
}

int AudioSource::timeSamples() const { return static_cast<int>(main_.TimeSamples(Now())); }

void AudioSource::set_timeSamples(int samples) {
  if (!main_.clip) return;
  main_.SetTimeSamples(Now(), samples);
}

bool AudioSource::isPlaying() const {
  double now = Now();
  if (main_.IsPlaying(now)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return s.voice.IsPlaying(now); });
}

float AudioSource::effectiveVolume() const {
  if (mute) return 0.0f;
  // Only the source's own volume is clamped; the group's gain multiplies the clamped value.
  float v = std::clamp(volume, 0.0f, 1.0f);
  if (AudioMixerGroup* g = outputMixerGroup.get()) v *= g->gain();
  return v;
}

namespace {
// Adds the window of n frames ending just before frame end of one voice.
void AddWindow(const AudioClip* c, int64_t end, bool loop, int channel, float gain, std::span<float> out) {
  if (!c || !c->isLoaded() || gain == 0.0f) return;
  const int64_t frames = c->samples();
  const int channels = c->channels();
  const int ch = std::clamp(channel, 0, channels - 1);
  const int64_t n = static_cast<int64_t>(out.size());
  for (int64_t i = 0; i < n; ++i) {
    // With end 10 and a window of 4, this reads frames 6, 7, 8 and 9.
    int64_t f = end - n + i;
    // The remainder of a negative number is negative in C++, hence the second step: frame -2 of a
    // 1000-frame loop becomes 998, the tail of the previous lap.
    if (loop) f = ((f % frames) + frames) % frames;
    if (f < 0 || f >= frames) continue;
    c->WaitForFrames(f + 1);
    out[static_cast<size_t>(i)] += gain * c->pcm()[static_cast<size_t>(f) * channels + ch];
  }
}
}  // namespace

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
  // AddWindow only adds, so the buffer has to start silent.
  std::fill(samples.begin(), samples.end(), 0.0f);
  double now = Now();
  float gain = effectiveVolume();
  if (main_.IsPlaying(now)) AddWindow(main_.clip.get(), main_.TimeSamples(now), main_.loop, channel, gain, samples);
  for (const OneShot& s : oneShots_)
    if (s.voice.IsPlaying(now))
      AddWindow(s.voice.clip.get(), s.voice.TimeSamples(now), false, channel, gain * s.volumeScale, samples);
}

void AudioSource::MixInto(std::span<float> interleaved, int channels, int rate, double startDsp) const {
  // MixVoice divides by the channel count, so zero must not get that far.
  if (channels < 1 || rate < 1) return;
  float gain = effectiveVolume();
  MixVoice(main_, gain, interleaved, channels, rate, startDsp);
  for (const OneShot& s : oneShots_) MixVoice(s.voice, gain * s.volumeScale, interleaved, channels, rate, startDsp);
}

void AudioSource::MixAll(std::span<float> interleaved, int channels, int rate, double startDsp) {
  std::fill(interleaved.begin(), interleaved.end(), 0.0f);
  for (const AudioSource* s : Live())
    if (s->isActiveAndEnabled()) s->MixInto(interleaved, channels, rate, startDsp);
}

// Folds each value in by xor and multiply, so the order of sources and voices counts as well. The
// clock time is left out on purpose of use: a device compares keys to see whether audio mixed
// ahead still holds.
uint64_t AudioSource::MixKeyAll() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto bits = [](float f) {
    uint32_t u;
    // Compares floats by their bits, so even the smallest volume change alters the key.
    std::memcpy(&u, &f, sizeof u);
    return static_cast<uint64_t>(u);
  };
  for (const AudioSource* s : Live()) {
    mix(reinterpret_cast<uintptr_t>(s));
    mix(s->isActiveAndEnabled() ? 1 : 0);
    mix(bits(s->effectiveVolume()));
    mix(s->main_.MixKey());
    for (const OneShot& o : s->oneShots_) {
      mix(o.voice.MixKey());
      mix(bits(o.volumeScale));
    }
  }
  return h;
}

// If two waiting voices now start at 5.0 and 5.2, the result is 5.0; it stays infinite when
// DelayStart accepts none.
double AudioSource::DelayNewStarts(double earliest) {
  double first = std::numeric_limits<double>::infinity();
  auto take = [&](AudioPlayback& v) {
    double start = 0;
    if (v.DelayStart(earliest, &start)) first = std::min(first, start);
  };
  for (AudioSource* s : Live()) {
    take(s->main_);
    for (OneShot& o : s->oneShots_) take(o.voice);
  }
  return first;
}

void AudioSource::NewStartsTaken() {
  for (AudioSource* s : Live()) {
    s->main_.StartTaken();
    for (OneShot& o : s->oneShots_) o.voice.StartTaken();
  }
}

void AudioSource::Settle(double now) {
  main_.Settle(now);
  // Each voice is settled before its state is tested, so one that ends in this tick is removed in
  // this tick.
  std::erase_if(oneShots_, [&](OneShot& s) {
    s.voice.Settle(now);
    return s.voice.state() == AudioPlayback::State::Stopped;
  });
}

// Runs at every enable, not just the first. As OnDisable stops everything, switching a source off
// and on starts its clip afresh.
void AudioSource::OnEnable() {
  if (playOnAwake && main_.clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
