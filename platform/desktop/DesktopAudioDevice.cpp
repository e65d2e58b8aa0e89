#include "platform/desktop/DesktopAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Debug.h"
#include "engine/time/EngineLoop.h"

namespace platform {

std::unique_ptr<DesktopAudioDevice> DesktopAudioDevice::Open(const Options& o, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<DesktopAudioDevice> {
    if (error) *error = why;
    return nullptr;
  };
  if (o.rate < 8000 || o.rate > 192000 || o.bufferFrames < 16 || o.bufferFrames > 16384 || o.channels < 1 ||
      o.channels > 8)
    return fail("unsupported audio settings");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("no audio system: ") + SDL_GetError());
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("no audio output device (only the silent driver)");
  }
  std::unique_ptr<DesktopAudioDevice> d(new DesktopAudioDevice());
  SDL_AudioSpec want{};
  want.freq = o.rate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(o.channels);
  want.samples = static_cast<Uint16>(o.bufferFrames);
  want.callback = &DesktopAudioDevice::Callback;
  want.userdata = d.get();
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (d->device_ == 0) {
    std::string why = std::string("the audio device did not open: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  d->driver_ = driver;
  d->rate_ = have.freq;
  d->channels_ = have.channels;
  d->bufferFrames_ = have.samples;
  d->aheadFrames_ = std::max<int64_t>(static_cast<int64_t>(o.mixAheadSeconds * have.freq), 2 * int64_t{have.samples});
  d->ring_.assign(static_cast<size_t>(d->aheadFrames_) * d->channels_, 0.0f);
  // An output device plays a buffer out after the callback; the disk driver writes it at once.
  d->holdFrames_ = d->driver_ == "disk" ? 0 : have.samples;
  d->latency_ = static_cast<double>(d->holdFrames_ + have.samples) / have.freq;
  DesktopAudioDevice* self = d.get();
  d->mixHook_ = engine::EngineLoop::AddHook(engine::FrameStage::Mix, [self] { self->Fill(); });
  d->hook_ = engine::EngineLoop::AddHook(engine::FrameStage::EndFrame, [self] { self->Fill(); });
  SDL_PauseAudioDevice(d->device_, 0);
  return d;
}

std::unique_ptr<engine::AudioDevice> DesktopAudioDevice::OpenOrClockOnly(const Options& o) {
  std::string why;
  if (auto d = Open(o, &why)) return d;
  engine::Debug::LogWarning("desktop: playing without sound: " + why);
  return std::make_unique<engine::HeadlessAudioDevice>(o.rate);
}

DesktopAudioDevice::~DesktopAudioDevice() {
  engine::EngineLoop::RemoveHook(mixHook_);
  engine::EngineLoop::RemoveHook(hook_);
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void DesktopAudioDevice::Callback(void* self, uint8_t* stream, int len) {
  auto* d = static_cast<DesktopAudioDevice*>(self);
  d->Pull(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * d->channels_));
}

// Audio thread, under the device lock.
void DesktopAudioDevice::Pull(float* out, int frames) {
  const int64_t size = aheadFrames_;
  for (int i = 0; i < frames; ++i) {
    const int64_t f = handed_ + i;
    float* dst = out + static_cast<size_t>(i) * channels_;
    if (f < written_) {
      std::memcpy(dst, ring_.data() + static_cast<size_t>(f % size) * channels_, sizeof(float) * channels_);
    } else {
      std::fill(dst, dst + channels_, 0.0f);
      ++underrun_;
    }
  }
  handed_ += frames;
  const uint64_t now = SDL_GetPerformanceCounter();
  if (lastCallback_ != 0)
    intervals_[static_cast<size_t>(intervalsMeasured_++ % static_cast<int64_t>(intervals_.size()))] =
        static_cast<double>(now - lastCallback_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCallback_ = now;
  lastCallbackFrames_ = frames;
}

void DesktopAudioDevice::Advance(double) {
  SDL_LockAudioDevice(device_);
  const int64_t handed = handed_;
  const uint64_t last = lastCallback_;
  const int n = lastCallbackFrames_;
  auto intervals = intervals_;
  const auto measured =
      static_cast<std::ptrdiff_t>(std::min<int64_t>(intervalsMeasured_, static_cast<int64_t>(intervals.size())));
  SDL_UnlockAudioDevice(device_);
  double interval = static_cast<double>(bufferFrames_) / rate_;  // until a callback interval is measured
  if (measured > 0) {
    std::nth_element(intervals.begin(), intervals.begin() + measured / 2, intervals.begin() + measured);
    interval = intervals[static_cast<size_t>(measured / 2)];
  }
  handedAtClock_ = handed;
  // The frame at the clock is taken with the next callback, as far into its
  // buffer as the interval has gone on: one interval from now, whenever now is.
  latency_ = static_cast<double>(holdFrames_) / rate_ + (interval > 0 ? interval : static_cast<double>(n) / rate_);
  if (last == 0 || n == 0) return;
  const double elapsed =
      static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double slope = interval > 0 ? n / interval : rate_;
  const double frames = static_cast<double>(handed) + std::min(elapsed * slope, static_cast<double>(n));
  clock_ = std::max(clock_, frames / rate_);
}

void DesktopAudioDevice::Fill() {
  const bool installed = &engine::AudioSettings::device() == this;
  // Clock time of frame 0 in the audio clock the sources run on.
  const double offset = installed ? engine::AudioSettings::dspTime() - clock_ : 0.0;
  // The clock's frame: what the sources do now sounds from here on; the
  // frames before it that the device has not taken yet stay as mixed.
  const int64_t now = static_cast<int64_t>(std::ceil(clock_ * rate_ - 1e-6));
  for (int attempt = 0;; ++attempt) {
    SDL_LockAudioDevice(device_);
    const int64_t handed = handed_;
    const int64_t written = written_;
    SDL_UnlockAudioDevice(device_);
    // New starts go no sooner than the first frame the device has not taken.
    const double firstStart = installed
                                  ? engine::AudioSource::DelayNewStarts(offset + static_cast<double>(handed) / rate_)
                                  : std::numeric_limits<double>::infinity();
    const bool starts = std::isfinite(firstStart);
    const uint64_t key = installed ? engine::AudioSource::MixKeyAll() : 0;
    // Unchanged sources: what is in the ring still holds; only the tail is new.
    // Else from the clock's frame, or an earlier start asked for between frames.
    const bool same = key == mixKey_ && written > handed;
    int64_t changed = now;
    if (starts) changed = std::min(changed, static_cast<int64_t>(std::floor((firstStart - offset) * rate_ + 1e-6)));
    const int64_t from = same ? written : std::clamp(changed, handed, std::max(handed, written));
    const int64_t to = handed + aheadFrames_;
    if (to > from) {
      mix_.resize(static_cast<size_t>(to - from) * channels_);
      if (installed) engine::AudioSource::MixAll(mix_, channels_, rate_, offset + static_cast<double>(from) / rate_);
      else std::fill(mix_.begin(), mix_.end(), 0.0f);
      for (float& s : mix_) s = std::clamp(s, -1.0f, 1.0f);
    }
    SDL_LockAudioDevice(device_);
    // The callback took frames meanwhile: a start mixed into them would lose
    // its head, so the starts are placed again (a few times at most).
    if (starts && handed_ > handed && attempt < 3) {
      SDL_UnlockAudioDevice(device_);
      continue;
    }
    const int64_t begin = std::max(from, handed_);
    for (int64_t f = begin; f < to; ++f)
      std::memcpy(ring_.data() + static_cast<size_t>(f % aheadFrames_) * channels_,
                  mix_.data() + static_cast<size_t>(f - from) * channels_, sizeof(float) * channels_);
    written_ = std::max(written_, to);
    SDL_UnlockAudioDevice(device_);
    if (!same) ++fullMixes_;
    mixKey_ = key;
    if (starts) engine::AudioSource::NewStartsTaken();
    return;
  }
}

int64_t DesktopAudioDevice::framesHanded(uint64_t* handedAt) const {
  SDL_LockAudioDevice(device_);
  const int64_t n = handed_;
  if (handedAt) *handedAt = lastCallback_;
  SDL_UnlockAudioDevice(device_);
  return n;
}

int64_t DesktopAudioDevice::underrunFrames() const {
  SDL_LockAudioDevice(device_);
  const int64_t n = underrun_;
  SDL_UnlockAudioDevice(device_);
  return n;
}

}  // namespace platform
