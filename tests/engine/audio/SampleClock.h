#pragma once
// An output whose clock a test sets to any sample at 48 kHz.
#include <cstdint>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine::testutil {

class SampleClock : public AudioDevice {
 public:
  int64_t frames = 0;
  std::string name() const override { return "sample clock"; }
  int outputSampleRate() const override { return 48000; }
  double dspTime() const override { return static_cast<double>(frames) / 48000; }
  void Advance(double) override {}
};

}  // namespace engine::testutil
