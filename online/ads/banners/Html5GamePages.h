#pragma once
// Where the web games' pages live on this device: one file under the cache
// root per page, named after its host and path (a packaged page after its
// path in the assets). The list screen downloads to it and the web-game
// scene opens it.
#include <cstdint>
#include <optional>
#include <string>

#include "online/ads/banners/Html5GameData.h"

namespace game {

struct Html5GamePages {
  static constexpr uint64_t kMaxPageBytes = 8ull << 20;

  static std::string CacheRoot();
  // None for an address that would leave the cache root.
  static std::optional<std::string> GetPathForUrl(const Html5GameData& data);
};

}  // namespace game
