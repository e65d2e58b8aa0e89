#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/resources/Resources.h"

namespace game::testing {

// Packs silent WAV clips under assets/Audio/ of the given folder and points
// the resources there.
inline void PackAudio(const std::string& root, const std::vector<std::pair<std::string, double>>& clips) {
  std::filesystem::create_directories(root + "/Audio");
  engine::Application::set_streamingAssetsPath(root);
  engine::AudioClip::RegisterResourceLoader();
  for (auto& [name, seconds] : clips) {
    std::vector<float> pcm(static_cast<size_t>(seconds * 8000), 0.0f);
    engine::AudioFile::WriteWav(root + "/Audio/" + name + ".wav", pcm, 1, 8000);
  }
}

}  // namespace game::testing
