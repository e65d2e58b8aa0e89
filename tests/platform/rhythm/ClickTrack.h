#pragma once
// A click track: a short loud burst every `period` seconds from `first` on,
// over near-silence, for the rhythm analysis.
#include <cmath>
#include <vector>

namespace rhythm_test {

inline std::vector<float> ClickTrack(float seconds, float first, float period, int rate = 44100) {
  std::vector<float> pcm(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.001f * std::sin(static_cast<float>(i) * 0.01f);
  for (float t = first; t < seconds; t += period) {
    const size_t start = static_cast<size_t>(t * rate);
    for (size_t i = 0; i < static_cast<size_t>(0.02f * rate) && start + i < pcm.size(); ++i)
      pcm[start + i] = 0.8f * std::sin(static_cast<float>(i) * 0.3f);
  }
  return pcm;
}

}  // namespace rhythm_test
