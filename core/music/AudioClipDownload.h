#pragma once
// Decodes a downloaded body as an audio clip (MP3, OGG, WAV, FLAC).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/web/DownloadHandler.h"
#include "engine/web/WebRequest.h"

namespace game {

class DownloadHandlerAudioClip : public engine::DownloadHandler {
 public:
  bool Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) override;
  void Release() override { clip.reset(); }
  std::shared_ptr<engine::AudioClip> clip;

  // GET whose body is decoded as a clip (DataProcessingError when it is not audio).
  static std::shared_ptr<engine::WebRequest> GetAudioClip(const std::string& url);
  static std::shared_ptr<engine::AudioClip> GetContent(const engine::WebRequest& request);
};

}  // namespace game
