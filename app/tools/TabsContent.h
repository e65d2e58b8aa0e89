#pragma once
// The pictures of the free-play tab bars: the pin, the search glass, the
// favourite star and the player badge.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace content {

using TabPicture = std::pair<std::string, std::vector<uint8_t>>;  // path under assets/, PNG bytes

std::vector<TabPicture> TabPictureFiles();

}  // namespace content
