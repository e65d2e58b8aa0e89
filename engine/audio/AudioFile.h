#pragma once
// Writes sound files from float PCM, so tests and content scripts can make
// the clips the game loads. Encoding goes through libsndfile.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class AudioFileFormat { Wav16, WavFloat, Ogg, Flac, Mp3 };

struct AudioWriteResult {
  bool ok = false;
  std::string error;
  explicit operator bool() const { return ok; }
};

class AudioFile {
 public:
  // interleaved: frames x channels samples in [-1, 1] (PCM formats clip outside).
  // quality: from 0 (smallest) to 1 for the lossy formats; below 0 the encoder's own.
  static std::vector<uint8_t> Encode(AudioFileFormat format, std::span<const float> interleaved, int channels,
                                     int frequency, std::string* error = nullptr, double quality = -1);
  static AudioWriteResult Write(const std::string& path, AudioFileFormat format, std::span<const float> interleaved,
                                int channels, int frequency);

  static AudioWriteResult WriteWav(const std::string& path, std::span<const float> interleaved, int channels,
                                   int frequency) {
    return Write(path, AudioFileFormat::Wav16, interleaved, channels, frequency);
  }
  static AudioWriteResult WriteOgg(const std::string& path, std::span<const float> interleaved, int channels,
                                   int frequency) {
    return Write(path, AudioFileFormat::Ogg, interleaved, channels, frequency);
  }
  static AudioWriteResult WriteWav(const std::string& path, const AudioClip& clip);
  static AudioWriteResult WriteOgg(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
