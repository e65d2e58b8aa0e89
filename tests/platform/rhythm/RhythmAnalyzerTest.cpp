// The rhythm analysis: onsets where the energy jumps, the tempo lining up
// with them, the least gap between onsets, and the work spread over frames.
#include "platform/rhythm/RhythmAnalyzer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "tests/platform/rhythm/ClickTrack.h"

namespace platform {
namespace {

using namespace engine;

std::shared_ptr<AudioClip> Clip(const std::vector<float>& pcm, int rate = 44100) {
  auto clip = AudioClip::Create("clicks", static_cast<int>(pcm.size()), 1, rate);
  clip->SetData(pcm, 0);
  return clip;
}

class RhythmAnalyzerTest : public EngineTest {};

TEST_F(RhythmAnalyzerTest, OnsetsAtTheClicksAndTheirTempo) {
  auto clip = Clip(rhythm_test::ClickTrack(4.0f, 0.25f, 0.5f));
  auto data = RhythmAnalyzer::AnalyzeNow(*clip, 1);
  const auto& onsets = data->Onsets().features;
  ASSERT_EQ(onsets.size(), 8u);
  const float window = static_cast<float>(RhythmAnalyzer::kWindow) / 44100.0f;
  for (size_t i = 0; i < onsets.size(); ++i) {
    EXPECT_NEAR(onsets[i].time, 0.25f + 0.5f * static_cast<float>(i), window) << i;
    EXPECT_GT(onsets[i].strength, RhythmAnalyzer::kRise);
  }
  EXPECT_NEAR(data->bpm, 120.0f, 0.5f);
  const auto& beats = data->Beats().features;
  ASSERT_GE(beats.size(), 7u);
  EXPECT_NEAR(beats.front().time, 0.25f, window);
  EXPECT_NEAR(beats[1].time - beats[0].time, 0.5f, 0.002f);
  EXPECT_LT(beats.back().time, clip->length());
}

TEST_F(RhythmAnalyzerTest, ResolutionIsTheLeastGapBetweenOnsets) {
  // 30 analysis frames are about 0.7 s: every other click of a 0.5 s track.
  auto clip = Clip(rhythm_test::ClickTrack(4.0f, 0.25f, 0.5f));
  auto data = RhythmAnalyzer::AnalyzeNow(*clip, 30);
  ASSERT_EQ(data->Onsets().count(), 4);
  EXPECT_NEAR(data->Onsets().features[1].time - data->Onsets().features[0].time, 1.0f, 0.05f);
}

TEST_F(RhythmAnalyzerTest, QuietOrMissingMusicHasNoOnsetsAndNoTempo) {
  auto quiet = RhythmAnalyzer::AnalyzeNow(*Clip(std::vector<float>(44100, 0.0f)), 1);
  EXPECT_EQ(quiet->Onsets().count(), 0);
  EXPECT_EQ(quiet->Beats().count(), 0);
  EXPECT_EQ(quiet->bpm, 0.0f);

  auto* analyzer = GameObject::Create("Analyzer")->AddComponent<RhythmAnalyzer>();
  auto none = analyzer->Analyze(nullptr, 5);
  EXPECT_TRUE(analyzer->isDone());
  EXPECT_EQ(none->Onsets().count(), 0);
  EXPECT_EQ(none->GetTrack("Tempo"), nullptr);
}

// Clicks starting with the analysis frames given, over a constant floor.
std::shared_ptr<AudioClip> ClicksAtFrames(const std::vector<int>& frames, int samples, int rate, float floor) {
  std::vector<float> pcm(static_cast<size_t>(samples), floor);
  for (int f : frames)
    for (int i = 0; i < rate / 50; ++i)
      pcm[static_cast<size_t>(f * RhythmAnalyzer::kWindow + 10 + i)] = 0.8f * std::sin(static_cast<float>(i) * 0.3f);
  return Clip(pcm, rate);
}

TEST_F(RhythmAnalyzerTest, ABurstOutOfNearSilenceIsAStrongFiniteOnset) {
  // Between the clicks an energy of about 1e-50: far below any average the onsets are measured against.
  auto data = RhythmAnalyzer::AnalyzeNow(*ClicksAtFrames({20, 41, 63, 84, 106, 127}, 44100 * 4, 44100, 1e-25f), 1);
  ASSERT_EQ(data->Onsets().count(), 6);
  for (const auto& o : data->Onsets().features) {
    EXPECT_TRUE(std::isfinite(o.strength)) << o.time;
    EXPECT_GT(o.strength, RhythmAnalyzer::kRise) << o.time;
  }
  EXPECT_NEAR(data->bpm, 120.0f, 1.0f) << "no infinite weight decides the tempo";
}

TEST_F(RhythmAnalyzerTest, TheTempoStaysInItsRangeAndTheBeatsInsideTheClip) {
  struct Case {
    const char* what;
    std::vector<int> frames;
    int samples, rate;
  };
  const Case cases[] = {
      // Three onsets whose fitted line runs slower than 60 BPM.
      {"a fit below the range", {55, 141, 234}, 44100 * 7, 44100},
      // A grid whose beat just before the end rounds to the clip's length itself.
      {"a beat at the very end", {10, 21, 32, 42, 53, 64, 75, 85}, 164352, 22055},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto clip = ClicksAtFrames(c.frames, c.samples, c.rate, 0.0005f);
    auto data = RhythmAnalyzer::AnalyzeNow(*clip, 1);
    EXPECT_GE(data->bpm, 60.0f);
    EXPECT_LE(data->bpm, 200.0f);
    ASSERT_GT(data->Beats().count(), 1);
    EXPECT_LT(data->Beats().features.back().time, clip->length());
  }
}

TEST_F(RhythmAnalyzerTest, WorkSpreadOverFramesGivesTheWholeAnalysis) {
  auto clip = Clip(rhythm_test::ClickTrack(4.0f, 0.25f, 0.5f));
  auto* analyzer = GameObject::Create("Analyzer")->AddComponent<RhythmAnalyzer>();
  analyzer->windowsPerFrame = 16;
  auto data = analyzer->Analyze(clip, 1);
  EXPECT_FALSE(analyzer->isDone());
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    ++frames;
    return analyzer->isDone();
  }));
  EXPECT_GE(frames, 10);  // 173 analysis frames, 16 a frame
  const auto whole = RhythmAnalyzer::AnalyzeNow(*clip, 1);
  ASSERT_EQ(data->Onsets().count(), whole->Onsets().count());
  for (int i = 0; i < whole->Onsets().count(); ++i)
    EXPECT_FLOAT_EQ(data->Onsets().features[static_cast<size_t>(i)].time,
                    whole->Onsets().features[static_cast<size_t>(i)].time);
  EXPECT_EQ(data->bpm, whole->bpm);

  // A new analysis drops the unfinished one.
  auto first = analyzer->Analyze(clip, 1);
  auto second = analyzer->Analyze(Clip(std::vector<float>(44100, 0.0f)), 1);
  ASSERT_TRUE(RunUntil([&] { return analyzer->isDone(); }));
  EXPECT_EQ(first->Onsets().count(), 0);
  EXPECT_EQ(second->Onsets().count(), 0);
}

}  // namespace
}  // namespace platform
