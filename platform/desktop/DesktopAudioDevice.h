#pragma once
// Sound output on the desktop's audio device. The audio clock is the frame
// the device takes next: the frames handed to it so far, carried smoothly
// through the callback interval (never backwards), read once a frame. So a
// sound started at the clock's time goes into frames still to be handed and
// starts there, whole; it is heard the output latency later. Sources are
// mixed on the main thread, a little ahead of the device, into a ring the
// callback drains. Each frame mixes what the device will need next; when any
// source changed (started, stopped, volume, ...) it re-mixes from the clock's
// frame on, what the sources do from now. A start whose first frames the
// device took meanwhile (a long frame) moves to the first frame still to come
// rather than losing them.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

class DesktopAudioDevice : public engine::AudioDevice {
 public:
  struct Options {
    int rate = 48000;
    int bufferFrames = 512;  // frames per device callback
    int channels = 2;
    double mixAheadSeconds = 0.06;  // how far ahead of the device the ring is filled
  };

  // Opens the default output; none with `error` set when there is none (no
  // audio system, only the silent "dummy" driver, or the device refuses).
  static std::unique_ptr<DesktopAudioDevice> Open(const Options& options, std::string* error);
  // This device or, failing that, the clock-only device with a warning logged.
  static std::unique_ptr<engine::AudioDevice> OpenOrClockOnly(const Options& options);

  ~DesktopAudioDevice() override;
  DesktopAudioDevice(const DesktopAudioDevice&) = delete;
  DesktopAudioDevice& operator=(const DesktopAudioDevice&) = delete;

  std::string name() const override { return "desktop " + driver_; }
  int outputSampleRate() const override { return rate_; }
  double dspTime() const override { return clock_; }
  void Advance(double unscaledDelta) override;
  // From a frame's clock time to when it plays: the wait until the device
  // takes it and reaches it in its buffer (the median of the last callbacks'
  // intervals), plus what the output holds after a callback (a buffer; the
  // disk driver writes at once). Updated once a frame.
  double outputLatency() const override { return latency_; }

  int bufferFrames() const { return bufferFrames_; }
  uint32_t deviceId() const { return device_; }  // SDL's id of the open device
  int channels() const { return channels_; }
  // Frames handed to the device so far, and those of them that were silence
  // because the mix had fallen behind. `handedAt`, when given, gets the
  // performance counter of the callback that took the last of them.
  int64_t framesHanded(uint64_t* handedAt = nullptr) const;
  int64_t underrunFrames() const;
  // Frames when the sources changed and all that was ahead was mixed anew.
  int64_t fullMixes() const { return fullMixes_; }
  // The frames handed over when the clock was last read (Advance).
  int64_t framesHandedAtClock() const { return handedAtClock_; }

  // Mixes every source from the device's position to the mix-ahead mark
  // (main thread). The loop does it once the frame's sounds are started,
  // before presenting, and again at the end of the frame.
  void Fill();

 private:
  DesktopAudioDevice() = default;
  static void Callback(void* self, uint8_t* stream, int len);
  void Pull(float* out, int frames);

  uint32_t device_ = 0;
  std::string driver_;
  int rate_ = 48000;
  int channels_ = 2;
  int bufferFrames_ = 512;
  int64_t aheadFrames_ = 0;
  int holdFrames_ = 0;
  int hook_ = 0, mixHook_ = 0;
  double clock_ = 0.0;  // main thread
  double latency_ = 0.0;
  int64_t handedAtClock_ = 0;

  // Shared with the callback, under the device lock.
  std::vector<float> ring_;
  int64_t handed_ = 0;
  int64_t written_ = 0;
  int64_t underrun_ = 0;
  uint64_t lastCallback_ = 0;  // performance counter
  // The last callbacks' intervals, seconds; their median is the device's
  // pace, which a callback the machine woke late does not move.
  std::array<double, 15> intervals_{};
  int64_t intervalsMeasured_ = 0;
  int lastCallbackFrames_ = 0;

  std::vector<float> mix_;  // main thread
  uint64_t mixKey_ = 0;     // the sources' state the ring was mixed for
  int64_t fullMixes_ = 0;
};

}  // namespace platform
