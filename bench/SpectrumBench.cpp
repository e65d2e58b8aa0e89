// What the spectrum bars cost the frame they move in: one analysis by the
// beat-and-spectrum analyser (the last 1024 samples of the playing source,
// the transform, 12 bands, the beat test, the event) against reading those
// samples from the source alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "platform/rhythm/BeatSpectrumAnalyzer.h"

namespace {

// A minute of a chord playing on a source of its own.
engine::AudioSource* PlayingSource() {
  static engine::AudioSource* source = [] {
    const int rate = 44100, frames = 60 * rate;
    static auto clip = engine::AudioClip::Create("bench", frames, 1, rate);
    std::vector<float> pcm(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
      const float t = static_cast<float>(f) / rate;
      pcm[static_cast<size_t>(f)] = 0.2f * (std::sin(2 * 3.14159265f * 220 * t) + std::sin(2 * 3.14159265f * 1760 * t));
    }
    clip->SetData(pcm, 0);
    auto* s = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    s->set_clip(clip.get());
    s->Play();
    s->set_time(30.0f);
    return s;
  }();
  return source;
}

void BM_GetOutputDataAlone(benchmark::State& state) {
  engine::AudioSource* source = PlayingSource();
  std::vector<float> samples(platform::BeatSpectrumAnalyzer::kSampleCount);
  for (auto _ : state) {
    source->GetOutputData(samples, 0);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_GetOutputDataAlone);

void BM_AnalyzerFrame(benchmark::State& state) {
  engine::AudioSource* source = PlayingSource();
  auto* analyzer = source->gameObject()->AddComponent<platform::BeatSpectrumAnalyzer>();
  float sink = 0;
  analyzer->onSpectrum.Add([&sink](const std::vector<float>& levels) { sink += levels[0]; });
  for (auto _ : state) {
    analyzer->Analyze();
    benchmark::DoNotOptimize(sink);
  }
  engine::Object::DestroyImmediate(analyzer);
}
BENCHMARK(BM_AnalyzerFrame);

}  // namespace
