#include "platform/rhythm/BeatSpectrumAnalyzer.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/audio/AudioClip.h"

namespace platform {

namespace {
// Bin edges of the bands: log-spaced from bin 1 up to a quarter of the
// sample rate (little music lies above), each band at least one bin wide.
const std::vector<int>& BandEdges() {
  static const std::vector<int> edges = [] {
    const int top = BeatSpectrumAnalyzer::kSampleCount / 4;
    std::vector<int> e(BeatSpectrumAnalyzer::kBandCount + 1);
    for (int i = 0; i <= BeatSpectrumAnalyzer::kBandCount; ++i) {
      int bin = static_cast<int>(
          std::lround(std::pow(static_cast<double>(top), static_cast<double>(i) / BeatSpectrumAnalyzer::kBandCount)));
      e[static_cast<size_t>(i)] = i == 0 ? 1 : std::max(bin, e[static_cast<size_t>(i - 1)] + 1);
    }
    return e;
  }();
  return edges;
}
}  // namespace

// The transform's buffers and plan, made once per analyser.
struct BeatSpectrumAnalyzer::Fft {
  Fft() {
    in = fftwf_alloc_real(kSampleCount);
    out = fftwf_alloc_complex(kSampleCount / 2 + 1);
    plan = fftwf_plan_dft_r2c_1d(kSampleCount, in, out, FFTW_ESTIMATE);
    window.resize(kSampleCount);
    for (int n = 0; n < kSampleCount; ++n)
      window[static_cast<size_t>(n)] = 0.5f - 0.5f * std::cos(2.0f * 3.14159265358979f * n / (kSampleCount - 1));
    // A sine of amplitude A reads A at its bin.
    scale = 2.0f / std::accumulate(window.begin(), window.end(), 0.0f);
  }
  ~Fft() {
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
  }
  Fft(const Fft&) = delete;
  Fft& operator=(const Fft&) = delete;
  float* in = nullptr;
  fftwf_complex* out = nullptr;
  fftwf_plan plan = nullptr;
  std::vector<float> window;
  float scale = 1;
};

BeatSpectrumAnalyzer::BeatSpectrumAnalyzer() : samples_(kSampleCount), bands_(kBandCount), history_(kHistory) {}

// A copy listens to the same source but keeps its own analysis state.
BeatSpectrumAnalyzer::BeatSpectrumAnalyzer(const BeatSpectrumAnalyzer& other)
    : engine::CopyableComponent<BeatSpectrumAnalyzer, engine::Behaviour>(other),
      audioSource(other.audioSource),
      samples_(kSampleCount),
      bands_(kBandCount),
      history_(kHistory) {}

BeatSpectrumAnalyzer::~BeatSpectrumAnalyzer() = default;

std::pair<float, float> BeatSpectrumAnalyzer::BandRange(int band, int sampleRate) {
  const auto& e = BandEdges();
  band = std::clamp(band, 0, kBandCount - 1);
  const float binHz = static_cast<float>(sampleRate) / kSampleCount;
  // Each bin stands for the frequencies within half a bin of its centre.
  return {(static_cast<float>(e[static_cast<size_t>(band)]) - 0.5f) * binHz,
          (static_cast<float>(e[static_cast<size_t>(band) + 1]) - 0.5f) * binHz};
}

engine::AudioSource* BeatSpectrumAnalyzer::Source() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  return audioSource.get();
}

void BeatSpectrumAnalyzer::Update() { Analyze(); }

void BeatSpectrumAnalyzer::Analyze() {
  engine::AudioSource* source = Source();
  if (!source || !source->isPlaying()) return;
  source->GetOutputData(samples_, 0);
  if (!fft_) fft_ = std::make_unique<Fft>();
  Fft& f = *fft_;
  float energy = 0;
  for (int n = 0; n < kSampleCount; ++n) {
    const float s = samples_[static_cast<size_t>(n)];
    energy += s * s;
    f.in[n] = s * f.window[static_cast<size_t>(n)];
  }
  energy /= kSampleCount;
  fftwf_execute(f.plan);
  const auto& e = BandEdges();
  for (int b = 0; b < kBandCount; ++b) {
    const int from = e[static_cast<size_t>(b)], to = e[static_cast<size_t>(b) + 1];
    float sum = 0;
    for (int k = from; k < to; ++k) sum += std::hypot(f.out[k][0], f.out[k][1]);
    bands_[static_cast<size_t>(b)] = sum * f.scale / static_cast<float>(to - from);
  }
  onSpectrum.Invoke(bands_);
  if (DetectBeat(energy, source->time())) onBeat.Invoke();
}

bool BeatSpectrumAnalyzer::DetectBeat(float energy, double audioTime) {
  // A jump back in the music (a loop, a seek) starts the gap anew.
  if (audioTime < lastTime_) lastBeat_ = -1e9;
  lastTime_ = audioTime;
  float average = 0;
  for (size_t i = 0; i < historyCount_; ++i) average += history_[i];
  if (historyCount_ > 0) average /= static_cast<float>(historyCount_);
  history_[historyNext_] = energy;
  historyNext_ = (historyNext_ + 1) % history_.size();
  historyCount_ = std::min(historyCount_ + 1, history_.size());
  const bool above = energy > kQuiet && energy > kRise * average;
  const bool beat = above && !above_ && audioTime - lastBeat_ >= kMinBeatGap;
  above_ = above;
  if (beat) lastBeat_ = audioTime;
  return beat;
}

}  // namespace platform
