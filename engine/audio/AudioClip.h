#pragma once
// A sound held as decoded PCM: interleaved float frames in [-1, 1]. Loaded
// from WAV, OGG, FLAC or MP3 (libsndfile), or made in code with Create.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class AudioClip;

// Outcome of a load: a clip, or a message saying why there is none.
struct AudioLoadResult {
  std::shared_ptr<AudioClip> clip;
  std::string error;
  bool ok() const { return clip != nullptr; }
  explicit operator bool() const { return ok(); }
};

class AudioClip : public Object {
 public:
  // Frames beyond this are refused: a header that claims more is corrupt or hostile.
  static constexpr int64_t kMaxFrames = int64_t{48000} * 60 * 60;  // one hour at 48 kHz
  static constexpr int kMaxChannels = 8;

  AudioClip(std::string name_, int frames, int channels, int frequency);
  ~AudioClip() override;

  // Lets Resources load .ogg .wav .mp3 .flac as clips. Done once at start-up;
  // a standing loader, so calling it again changes nothing.
  static void RegisterResourceLoader();

  // Silent clip for generated sound; nullptr when the shape is invalid
  // (frames < 1, channels outside 1..8, frequency < 1).
  static std::shared_ptr<AudioClip> Create(const std::string& name, int frames, int channels,
                                           int frequency);
  static AudioLoadResult LoadFromFile(const std::string& path);
  // nameHint names the clip (the extension, if any, is dropped) and appears in errors.
  static AudioLoadResult LoadFromMemory(std::span<const uint8_t> bytes, const std::string& nameHint);

  std::string TypeName() const override { return "AudioClip"; }

  float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f; }
  double lengthExact() const { return frequency_ > 0 ? static_cast<double>(samples_) / frequency_ : 0.0; }
  int samples() const { return samples_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  // Copies interleaved samples in or out starting at frame offsetSamples. Data
  // that would run past the end is cut off (SetData) or left untouched (GetData).
  // False when the offset is outside the clip or the audio data was unloaded.
  bool SetData(std::span<const float> data, int offsetSamples);
  bool GetData(std::span<float> data, int offsetSamples) const;

  // Frees the PCM but keeps the shape (length, frequency): playback positions
  // still run, the sound is silent.
  void UnloadAudioData();
  bool isLoaded() const { return loaded_; }
  const std::vector<float>& data() const { return data_; }

 private:
  std::vector<float> data_;
  int samples_ = 0;
  int channels_ = 0;
  int frequency_ = 0;
  bool loaded_ = true;

  friend class AudioDecoder;
};

}  // namespace engine
