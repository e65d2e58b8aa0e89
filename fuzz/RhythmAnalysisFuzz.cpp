// The player's own music on the custom-music screen: the file decoded as a
// clip, then its rhythm found. The first byte picks the least gap between
// onsets (1..16 analysis frames); the rest is the music file. Onsets come in
// time order inside the clip, no closer than that gap; the beat grid lies
// inside the clip at one steady period, and a tempo (60 to 200 BPM) is found
// exactly when there is a grid.
#include <cmath>
#include <span>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzEngine.h"
#include "platform/rhythm/RhythmAnalyzer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::Reset();
  const int resolution = 1 + data[0] % 16;
  auto decoded = engine::AudioClip::LoadFromMemory(std::span<const uint8_t>(data + 1, size - 1), "fuzz-music");
  if (!decoded.clip) return 0;
  const engine::AudioClip& clip = *decoded.clip;
  auto rhythm = platform::RhythmAnalyzer::AnalyzeNow(clip, resolution);
  RB_FUZZ_CHECK(rhythm != nullptr);
  const float length = clip.length();
  const float window = static_cast<float>(platform::RhythmAnalyzer::kWindow) / static_cast<float>(clip.frequency());
  const auto& onsets = rhythm->Onsets().features;
  for (size_t i = 0; i < onsets.size(); ++i) {
    RB_FUZZ_CHECK(std::isfinite(onsets[i].time) && onsets[i].time >= 0 && onsets[i].time <= length);
    RB_FUZZ_CHECK(std::isfinite(onsets[i].strength));
    if (i > 0) RB_FUZZ_CHECK(onsets[i].time - onsets[i - 1].time >= window * static_cast<float>(resolution) * 0.999f);
  }
  const auto& beats = rhythm->Beats().features;
  RB_FUZZ_CHECK((rhythm->bpm > 0) == !beats.empty());
  RB_FUZZ_CHECK(rhythm->bpm == 0 || (rhythm->bpm >= 60 && rhythm->bpm <= 200));
  for (size_t i = 0; i < beats.size(); ++i) {
    RB_FUZZ_CHECK(beats[i].time >= 0 && beats[i].time < length);
    if (i > 1)
      RB_FUZZ_CHECK(std::fabs((beats[i].time - beats[i - 1].time) - (beats[1].time - beats[0].time)) <
                    1e-3f + beats[i].time * 1e-6f);
  }
  return 0;
}
