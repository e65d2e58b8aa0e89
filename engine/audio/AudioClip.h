#pragma once
// A sound held as decoded PCM: interleaved float frames in [-1, 1]. Loaded
// from WAV, OGG, FLAC or MP3 (libsndfile), or made in code with Create.
// A long file whose length the header states is decoded on a worker
// thread: the clip's shape is known at once, and a read of samples the
// decoder has not reached yet waits for them. A whole Ogg Vorbis file of
// any length is read only as far as its pages at load: its decoder is set
// up on that thread too. With no device heard (AudioSettings::isHeard),
// the decoder goes only as far as reads ask.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class AudioClip;
namespace detail {
struct ClipStream;
}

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
  // Files of a stated length at least this long (seconds), and Ogg Vorbis
  // files of more than kFirstFrames whose pages leave their shape in doubt,
  // decode their first frames at load and the rest on a worker thread: at
  // once where a device is heard, else once a reader first asks past them.
  static constexpr int kStreamSeconds = 8;
  static constexpr int kFirstFrames = 4096;

  AudioClip(std::string name_, int frames, int channels, int frequency);
  ~AudioClip() override;

  // Lets Resources load .ogg .wav .mp3 .flac as clips. Done once at start-up;
  // a standing loader, so calling it again changes nothing.
  static void RegisterResourceLoader();

  // Silent clip for generated sound; nullptr when the shape is invalid
  // (frames < 1, channels outside 1..8, frequency < 1).
  static std::shared_ptr<AudioClip> Create(const std::string& name, int frames, int channels, int frequency);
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
  // Every sample, interleaved; waits for a decode still running.
  std::span<const float> data() const;

  // Frames decoded so far (all of them unless a decode is still running).
  int64_t decodedFrames() const { return decoded_.load(std::memory_order_acquire); }
  bool isDecoded() const { return decodedFrames() >= samples_; }
  // Returns once the first `frames` frames are there (at once when they are).
  void WaitForFrames(int64_t frames) const {
    if (decoded_.load(std::memory_order_acquire) < frames) WaitSlow(frames);
  }
  // The interleaved samples from frame 0, for readers that waited first.
  const float* pcm() const { return pcm_; }

 private:
  struct Streamed {};
  AudioClip(Streamed, std::string name_, int frames, int channels, int frequency);
  void WaitSlow(int64_t frames) const;
  void StopDecoding();

  std::vector<float> data_;
  std::unique_ptr<detail::ClipStream> stream_;
  float* pcm_ = nullptr;  // data_ or the stream's buffer
  int samples_ = 0;
  int channels_ = 0;
  int frequency_ = 0;
  bool loaded_ = true;
  std::atomic<int64_t> decoded_{0};

  friend class AudioDecoder;
};

}  // namespace engine
