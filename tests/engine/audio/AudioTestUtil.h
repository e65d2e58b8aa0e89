#pragma once
// Shared helpers for the audio tests: a temp folder and generated tones.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testutil {

class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("rb_audio_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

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
