/*
 * Synthesises short mono tones and pairs them with asset paths. One renderer sums weighted sine
 * harmonics under an exponential decay, and the public functions only choose its key, length,
 * decay and weights. Nothing is kept between calls.
 */
#include "app/tools/CharacterTestContent.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
constexpr float kTestPi = 3.14159265f;
// Equal temperament from key 69 at 440 Hz: twelve keys up doubles the pitch, so 81 gives 880 Hz.
float KeyHertz(double midi) { return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0)); }

// A tone of a few harmonics under a falling envelope.
std::vector<float> RenderTone(double midi, float seconds, float decay, const std::vector<float>& harmonics,
                              int sampleRate) {
  const int n = static_cast<int>(seconds * static_cast<float>(sampleRate));
  std::vector<float> pcm(static_cast<size_t>(n));
  const float f = KeyHertz(midi);
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    float v = 0;
    // Key 108 is about 4186 Hz and its fourth harmonic about 16744 Hz, so a sample rate under
    // twice that would fold it back as a false tone.
    for (size_t h = 0; h < harmonics.size(); ++h)
      v += harmonics[h] * std::sin(2 * kTestPi * f * static_cast<float>(h + 1) * t);
    // Ramps from zero to full over the first 2.5 ms (1/400 s), which softens the onset.
    const float attack = std::min(1.0f, t * 400);
    pcm[static_cast<size_t>(i)] = 0.5f * v * attack * std::exp(-t * decay);
  }
  return pcm;
}
}  // namespace

std::vector<float> RenderPianoKey(int midi, int sampleRate) {
  return RenderTone(midi, 0.4f, 9, {1.0f, 0.45f, 0.2f, 0.08f}, sampleRate);
}

std::vector<SoundFile> PianoSounds(int sampleRate) {
  std::vector<SoundFile> files;
  // The fallback instrument sounds at key 105 (the player's formula), a soft bell.
  files.emplace_back("piano/instrument1.ogg", RenderTone(105, 0.5f, 6, {1.0f, 0.0f, 0.3f}, sampleRate));
  for (int key = 21; key <= 108; ++key)
    files.emplace_back("piano/key-" + std::to_string(key) + ".ogg", RenderPianoKey(key, sampleRate));
  return files;
}

std::vector<SoundFile> TestCharacterSounds(int sampleRate) {
  std::vector<SoundFile> files;
  const std::vector<std::vector<float>> timbres = {{1.0f, 0.0f, 0.35f}, {1.0f, 0.5f}, {0.8f, 0.0f, 0.0f, 0.4f}};
  // Walks the three timbres, so the fourth base key gets no file.
  for (size_t lane = 0; lane < timbres.size(); ++lane)
    files.emplace_back(std::string("characters/") + kClipTestCharacter + "/lane" + std::to_string(lane) + ".ogg",
                       RenderTone(kChimeBaseKeys[lane], 0.8f, 4, timbres[lane], sampleRate));
  return files;
}

}  // namespace content
