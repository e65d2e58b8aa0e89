#pragma once
// Shared helpers for the audio tests: generated tones and raw file bytes.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/files/TempDir.h"

namespace engine::testutil {

// Interleaved sine, a different pitch per channel so a channel swap shows.
inline std::vector<float> Tone(int frames, int channels, int frequency, float amplitude = 0.5f) {
  std::vector<float> out(static_cast<size_t>(frames) * channels);
  for (int f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c)
      out[static_cast<size_t>(f) * channels + c] =
          amplitude * std::sin(2.0f * 3.14159265f * (440.0f * (c + 1)) * f / frequency);
  return out;
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::testutil
