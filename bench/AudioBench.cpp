// Decoding songs: a whole three-minute stereo track in the game's own format
// (MP3) and in OGG, in seconds of audio per second; and how long a load
// takes before the clip can be played, for one and three minutes of MP3 (a
// long file decodes on a worker, so this should not grow with the length).
// The tracks are made here and encoded with the engine's own writer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"

namespace {

using engine::AudioFileFormat;

const std::vector<uint8_t>& Track(AudioFileFormat format, int seconds) {
  static std::map<std::pair<int, int>, std::vector<uint8_t>> made;
  auto key = std::make_pair(static_cast<int>(format), seconds);
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  const int rate = 44100, channels = 2, frames = seconds * rate;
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
  return made[key] = engine::AudioFile::Encode(format, pcm, channels, rate);
}

// Load and wait for every sample.
void DecodeWhole(benchmark::State& state, AudioFileFormat format, const char* name) {
  const auto& bytes = Track(format, 180);
  double audioSeconds = 0;
  for (auto _ : state) {
    engine::AudioLoadResult r = engine::AudioClip::LoadFromMemory(bytes, name);
    if (!r.ok()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    audioSeconds += r.clip->lengthExact();
    benchmark::DoNotOptimize(r.clip->data().data());
  }
  state.counters["audio_s_per_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
void BM_DecodeMp3ThreeMinutes(benchmark::State& state) { DecodeWhole(state, AudioFileFormat::Mp3, "bench.mp3"); }
void BM_DecodeOggThreeMinutes(benchmark::State& state) { DecodeWhole(state, AudioFileFormat::Ogg, "bench.ogg"); }
BENCHMARK(BM_DecodeMp3ThreeMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeOggThreeMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Load until the clip's length is known and its first samples can play.
void BM_Mp3ReadyToPlay(benchmark::State& state) {
  const auto& bytes = Track(AudioFileFormat::Mp3, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::AudioLoadResult r = engine::AudioClip::LoadFromMemory(bytes, "bench.mp3");
    if (!r.ok()) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    r.clip->WaitForFrames(4096);
    benchmark::DoNotOptimize(r.clip->pcm());
    state.PauseTiming();
    r.clip.reset();  // stops the decoder
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(state.range(0)) + " s");
}
BENCHMARK(BM_Mp3ReadyToPlay)->Arg(60)->Arg(180)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
