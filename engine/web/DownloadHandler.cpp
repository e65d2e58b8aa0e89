/*
 * Turns a downloaded body into a texture or an asset archive. Process keeps the result in the
 * handler, or sets error and returns false; GetContent later takes it from the request, and gives
 * null unless the request succeeded.
 */
#include "engine/web/DownloadHandler.h"

#include "engine/archives/AssetArchive.h"
#include "engine/image/Texture2D.h"
#include "engine/web/WebRequest.h"

namespace engine {

bool DownloadHandlerTexture::Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) {
  auto tex = std::make_shared<Texture2D>(2, 2);
  auto slash = url.find_last_of('/');
  // The part after the last slash: "textures/b.png" gives "b.png".
  tex->name = slash == std::string::npos ? url : url.substr(slash + 1);
  if (!tex->LoadImage(body)) {
    error = "Failed to decode the texture";
    return false;
  }
  // Stored only once decoded, so a failure leaves an earlier texture in place.
  texture = std::move(tex);
  return true;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request) {
  if (request.result() != WebRequest::Result::Success) return nullptr;
  // Null when the request has no handler or one of another kind.
  auto h = std::dynamic_pointer_cast<DownloadHandlerTexture>(request.downloadHandler);
  return h ? h->texture : nullptr;
}

bool DownloadHandlerArchive::Process(const std::vector<uint8_t>& body, const std::string& url, std::string& error) {
  // Assigned before the test, so a failed load also lets go of an earlier archive.
  archive = AssetArchive::LoadFromMemory(body, url);
  if (!archive) {
    error = "Failed to open the asset archive";
    return false;
  }
  return true;
}

std::shared_ptr<AssetArchive> DownloadHandlerArchive::GetContent(const WebRequest& request) {
  if (request.result() != WebRequest::Result::Success) return nullptr;
  auto h = std::dynamic_pointer_cast<DownloadHandlerArchive>(request.downloadHandler);
  return h ? h->archive : nullptr;
}

}  // namespace engine
