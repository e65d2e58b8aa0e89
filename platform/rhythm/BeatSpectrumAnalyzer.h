#pragma once
// Stand-in for a published beat-and-spectrum analysis component: every frame
// while its audio source plays it takes the last samples the source put out,
// raises a spectrum event with the mean magnitude of 12 frequency bands
// (spaced evenly on a log scale up to a quarter of the sample rate), and a beat
// event when the energy jumps over its recent average (once per burst).
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"

namespace platform {

class BeatSpectrumAnalyzer : public engine::CopyableComponent<BeatSpectrumAnalyzer, engine::Behaviour> {
 public:
  BeatSpectrumAnalyzer();
  BeatSpectrumAnalyzer(const BeatSpectrumAnalyzer& other);
  ~BeatSpectrumAnalyzer() override;
  BeatSpectrumAnalyzer& operator=(const BeatSpectrumAnalyzer&) = delete;
  std::string TypeName() const override { return "BeatSpectrumAnalyzer"; }

  static constexpr int kSampleCount = 1024;  // samples per analysis (one channel)
  static constexpr int kBandCount = 12;
  static constexpr int kHistory = 43;          // frames of energy the average covers
  static constexpr float kRise = 1.5f;         // energy over the average that is a beat
  static constexpr float kQuiet = 1e-5f;       // energy below this is silence, never a beat
  static constexpr float kMinBeatGap = 0.25f;  // seconds of audio between two beats at least

  // The source listened to; none: the first audio source of this object.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Event<const std::vector<float>&> onSpectrum;
  engine::Event<> onBeat;

  void Update() override;
  // One analysis of what the source has just played, raising the events;
  // nothing while it is not playing.
  void Analyze();
  const std::vector<float>& bands() const { return bands_; }
  // The frequencies (Hz) band `band` covers at a sample rate: [low, high).
  static std::pair<float, float> BandRange(int band, int sampleRate);
  void RemapRefs(const engine::RefRemap& remap) override { remap(audioSource); }

 private:
  struct Fft;
  engine::AudioSource* Source();
  bool DetectBeat(float energy, double audioTime);

  std::unique_ptr<Fft> fft_;
  std::vector<float> samples_;
  std::vector<float> bands_;
  std::vector<float> history_;
  size_t historyNext_ = 0;
  size_t historyCount_ = 0;
  bool above_ = false;
  double lastBeat_ = -1e9;
  double lastTime_ = -1;
};

}  // namespace platform
