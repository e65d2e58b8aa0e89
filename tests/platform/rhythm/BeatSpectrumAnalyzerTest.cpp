// The beat-and-spectrum analyser listening to a real audio source on the
// virtual clock: a sine lands in its band, a 120 bpm click track beats every
// half second, and steady or silent audio does not beat.
#include "platform/rhythm/BeatSpectrumAnalyzer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "tests/platform/rhythm/ClickTrack.h"

namespace platform {
namespace {

using namespace engine;

// Mono samples, with the count cut to a whole number: one second at 22050 Hz gives 22050 samples.
std::vector<float> Sine(float seconds, float freq, float amplitude, int rate) {
  std::vector<float> pcm(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = amplitude * std::sin(2.0f * 3.14159265f * freq * static_cast<float>(i) / static_cast<float>(rate));
  return pcm;
}

// Play builds a new object and repoints source and analyzer, but leaves spectra, last and beats as
// they were. A test that plays more than once therefore destroys the earlier object and resets the
// records it counts on.
class BeatSpectrumAnalyzerTest : public EngineTest {
 protected:
  // A source playing `pcm` with an analyser beside it, recording its events.
  void Play(const std::vector<float>& pcm, int rate) {
    clip = AudioClip::Create("test", static_cast<int>(pcm.size()), 1, rate);
    clip->SetData(pcm, 0);
    GameObject* go = GameObject::Create("Music");
    source = go->AddComponent<AudioSource>();
    // Playback waits for the explicit Play below, once the analyser and both handlers are in
    // place, so no early event is missed.
    source->playOnAwake = false;
    source->set_clip(clip.get());
    analyzer = go->AddComponent<BeatSpectrumAnalyzer>();
    analyzer->onSpectrum.Add([this](const std::vector<float>& levels) {
      ++spectra;
      last = levels;
    });
    // Records the position in the clip, not the engine's clock, so beats compare directly with the
    // click times.
    analyzer->onBeat.Add([this] { beats.push_back(source->time()); });
    source->Play();
  }
  std::shared_ptr<AudioClip> clip;
  AudioSource* source = nullptr;
  BeatSpectrumAnalyzer* analyzer = nullptr;
  int spectra = 0;
  std::vector<float> last;
  std::vector<float> beats;
};

TEST_F(BeatSpectrumAnalyzerTest, ASineLightsTheBandThatHoldsItsFrequency) {
  for (int rate : {44100, 22050}) {
    for (int band : {1, 4, 7, 10, 11}) {
      const auto [low, high] = BeatSpectrumAnalyzer::BandRange(band, rate);
      // The geometric mean is the middle of the band on a logarithmic scale: a band from 200 to
      // 800 Hz would get a 400 Hz tone.
      const float freq = std::sqrt(low * high);
      Play(Sine(1.0f, freq, 0.5f, rate), rate);
      spectra = 0;
      RunFrames(20);
      ASSERT_EQ(spectra, 20) << "one spectrum a frame while it plays";
      ASSERT_EQ(last.size(), 12u);
      const auto loudest = std::max_element(last.begin(), last.end()) - last.begin();
      EXPECT_EQ(loudest, band) << freq << " Hz at " << rate;
      for (int b = 0; b < 12; ++b) {
        // Direct neighbours are exempt, as a tone's energy spreads a little in a finite window.
        // For band 11 this checks bands 0 to 9.
        if (std::abs(b - band) > 1) {
          EXPECT_LT(last[static_cast<size_t>(b)], last[static_cast<size_t>(band)] / 8) << b;
        }
      }
      Object::DestroyImmediate(source->gameObject());
    }
  }
}

TEST_F(BeatSpectrumAnalyzerTest, AClickTrackAtOneHundredTwentyBeatsEveryHalfSecond) {
  Play(rhythm_test::ClickTrack(6.0f, 0.25f, 0.5f), 44100);
  RunUntil([this] { return !source->isPlaying(); }, 60 * 7);
  // Clicks fall at 0.25, 0.75 and so on up to 5.75 s: twelve in the six-second track.
  ASSERT_EQ(beats.size(), 12u);
  const float frame = 1.0f / 60;
  for (size_t i = 0; i < beats.size(); ++i) {
    // Heard within a frame of the click reaching the analysis window.
    EXPECT_GE(beats[i], 0.25f + 0.5f * static_cast<float>(i) - 1e-3f) << i;
    // The click at 1.75 s, for instance, must be heard by about 1.768 s.
    EXPECT_LE(beats[i], 0.25f + 0.5f * static_cast<float>(i) + frame + 1e-3f) << i;
    if (i > 0) {
      EXPECT_NEAR(beats[i] - beats[i - 1], 0.5f, frame + 1e-3f) << i;
    }
  }
}

TEST_F(BeatSpectrumAnalyzerTest, SteadyOrSilentAudioDoesNotBeatAndAStoppedSourceSaysNothing) {
  Play(Sine(3.0f, 440.0f, 0.5f, 44100), 44100);
  // 150 frames are 2.5 s of the 3 s tone, so its end is not part of the test.
  RunFrames(150);
  EXPECT_LE(beats.size(), 1u) << "a steady tone is one onset at most";
  Object::DestroyImmediate(source->gameObject());

  // The tone may have left one beat, which would spoil the check for none.
  beats.clear();
  Play(std::vector<float>(44100 * 2, 0.0f), 44100);
  RunFrames(60);
  EXPECT_TRUE(beats.empty());
  // last was not cleared after the tone, so zeros here also show that silent audio still sends
  // spectra.
  for (float level : last) EXPECT_EQ(level, 0.0f);

  // Only about one of the clip's two seconds has played, so the quiet that follows comes from Stop
  // and not from the clip's end.
  source->Stop();
  spectra = 0;
  RunFrames(5);
  EXPECT_EQ(spectra, 0);
}

}  // namespace
}  // namespace platform
