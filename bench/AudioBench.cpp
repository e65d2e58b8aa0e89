// Decode speed of a three-minute stereo OGG, in seconds of audio per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"

namespace {

const std::vector<uint8_t>& ThreeMinuteOgg() {
  static const std::vector<uint8_t> bytes = [] {
    const int rate = 44100, channels = 2, frames = 180 * rate;
    std::vector<float> pcm(static_cast<size_t>(frames) * channels);
    // A chord with a slow tremolo, so the encoder has real work to do.
    for (int f = 0; f < frames; ++f) {
      float t = static_cast<float>(f) / rate;
      float env = 0.5f + 0.5f * std::sin(2 * 3.14159265f * 0.5f * t);
      float l = 0.3f * env * (std::sin(2 * 3.14159265f * 220 * t) + 0.5f * std::sin(2 * 3.14159265f * 277.2f * t));
      float r = 0.3f * env * (std::sin(2 * 3.14159265f * 329.6f * t) + 0.5f * std::sin(2 * 3.14159265f * 440 * t));
      pcm[static_cast<size_t>(f) * 2] = l;
      pcm[static_cast<size_t>(f) * 2 + 1] = r;
    }
    return engine::AudioFile::Encode(engine::AudioFileFormat::Ogg, pcm, channels, rate);
  }();
  return bytes;
}

void BM_DecodeOggThreeMinutes(benchmark::State& state) {
  const auto& bytes = ThreeMinuteOgg();
  double audioSeconds = 0;
  for (auto _ : state) {
    engine::AudioLoadResult r = engine::AudioClip::LoadFromMemory(bytes, "bench.ogg");
    if (!r.ok()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    audioSeconds += r.clip->lengthExact();
    benchmark::DoNotOptimize(r.clip->data().data());
  }
  state.counters["audio_s_per_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeOggThreeMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
