#include "online/ads/banners/Html5GamePages.h"

#include "engine/app/Application.h"
#include "engine/files/SafePath.h"
#include "engine/text/Uri.h"

namespace game {
using namespace engine;

std::string Html5GamePages::CacheRoot() { return Application::persistentDataPath() + "/webgames"; }

std::optional<std::string> Html5GamePages::GetPathForUrl(const Html5GameData& data) {
  std::string relative;
  if (data.isStreamming) {
    relative = data.fileUrl;
  } else {
    auto uri = Uri::TryParse(data.fileUrl);
    if (!uri) return std::nullopt;
    // The host keeps pages of different hosts apart; the path is decoded first, so "%2e%2e" is ".." too.
    relative = uri->host + Uri::UnescapeDataString(uri->absolutePath);
  }
  if (relative.find('\0') != std::string::npos) return std::nullopt;
  return SafePath::JoinRelative(CacheRoot(), relative);
}

}  // namespace game
