#pragma once
// The output behind the audio clock. The headless device is a pure clock that
// moves by the frame's unscaled delta; a real output device moves its clock by
// the samples it has actually played and fills its buffers from
// AudioSource::MixAll, so source positions follow what was heard.
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::string name() const = 0;
  virtual int outputSampleRate() const = 0;
  // Seconds of audio the device has run through (double precision).
  virtual double dspTime() const = 0;
  // Called once a frame with the frame's unscaled delta in seconds.
  virtual void Advance(double unscaledDelta) = 0;
  // Seconds from a sample's clock time to when it is heard, as far as the
  // device can tell (0 for the clock-only device).
  virtual double outputLatency() const { return 0.0; }
  // Whether its sound reaches anyone. A long sound decodes ahead of time
  // only for a device that is heard; for one that is not (the clock-only
  // device), just as far as something reads it.
  virtual bool isHeard() const { return true; }
};

// Clock only. Runs of equal steps are kept as count x step, so 10800 frames
// of 1/60 s read as exactly 180 s rather than a sum with rounding in it.
class HeadlessAudioDevice : public AudioDevice {
 public:
  explicit HeadlessAudioDevice(int outputSampleRate = 48000) : rate_(outputSampleRate) {}
  std::string name() const override { return "headless"; }
  int outputSampleRate() const override { return rate_; }
  bool isHeard() const override { return false; }
  double dspTime() const override { return base_ + static_cast<double>(count_) * step_; }
  void Advance(double unscaledDelta) override {
    if (!(unscaledDelta > 0)) return;
    if (unscaledDelta != step_) {
      base_ = dspTime();
      step_ = unscaledDelta;
      count_ = 0;
    }
    ++count_;
  }

 private:
  int rate_;
  double base_ = 0.0;
  double step_ = 0.0;
  long long count_ = 0;
};

}  // namespace engine
