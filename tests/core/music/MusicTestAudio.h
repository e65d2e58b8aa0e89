#pragma once
// Generated song audio for the music tests: tones written as real files.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/time/EngineLoop.h"

namespace game::testing {

inline std::vector<float> Tone(double seconds, int rate = 44100, float freq = 440.0f) {
  std::vector<float> pcm(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = 0.25f * std::sin(2.0f * 3.14159265f * freq * static_cast<float>(i) / static_cast<float>(rate));
  return pcm;
}

// Writes dataDir + "/MusicData/" + name + ".mp3" holding a mono tone.
inline std::string WriteMusicFile(const std::string& dataDir, const std::string& name, double seconds,
                                  engine::AudioFileFormat format = engine::AudioFileFormat::Mp3) {
  std::filesystem::create_directories(dataDir + "/MusicData");
  std::string path = dataDir + "/MusicData/" + name + ".mp3";
  auto pcm = Tone(seconds);
  auto r = engine::AudioFile::Write(path, format, pcm, 1, 44100);
  return r ? path : std::string();
}

inline std::shared_ptr<engine::AudioClip> MakeClip(const std::string& name, double seconds, int rate = 48000) {
  return engine::AudioClip::Create(name, static_cast<int>(seconds * rate), 1, rate);
}

// Frames on the virtual clock until done; file reads and decoding run on a
// worker and need real time, so each frame leaves it a millisecond.
inline bool FramesUntil(const std::function<bool()>& done, int maxFrames = 10000) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    engine::EngineLoop::RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace game::testing
