/*
 * Fetches audio over the web: GetAudioClip attaches this handler to the request, Process decodes
 * the body and keeps the clip, and GetContent reads it back from the handler.
 */
#include "core/music/AudioClipDownload.h"

namespace game {

bool DownloadHandlerAudioClip::Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) {
  std::string name = url;
  size_t slash = name.find_last_of('/');
  // The clip is named after the last path part, "songs/a.ogg" giving "a.ogg"; without a slash the
  // whole address is used.
  if (slash != std::string::npos) name = name.substr(slash + 1);
  auto result = engine::AudioClip::LoadFromMemory(body, name);
  if (!result) {
    error = result.error.empty() ? "Unreadable audio" : result.error;
    return false;
  }
  clip = result.clip;
  return true;
}

std::shared_ptr<engine::WebRequest> DownloadHandlerAudioClip::GetAudioClip(const std::string& url) {
  return engine::WebRequest::GetWith(url, std::make_shared<DownloadHandlerAudioClip>());
}

std::shared_ptr<engine::AudioClip> DownloadHandlerAudioClip::GetContent(const engine::WebRequest& request) {
  auto* h = dynamic_cast<DownloadHandlerAudioClip*>(request.downloadHandler.get());
  // Null also when the request carries another kind of handler.
  return h && request.result() == engine::WebRequest::Result::Success ? h->clip : nullptr;
}

}  // namespace game
