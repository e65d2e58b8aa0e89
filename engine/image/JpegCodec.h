#pragma once
// JPEG to and from bottom-up RGBA32 pixels, through libjpeg. JPEG has no
// alpha: decoded pixels are opaque and encoding drops alpha.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/PngCodec.h"

namespace engine {

class JpegCodec {
 public:
  // The same header limits as PNG.
  static constexpr uint64_t kMaxPixels = PngCodec::kMaxPixels;

  static bool IsJpeg(const uint8_t* data, size_t size);
  static std::optional<DecodedImage> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
  // quality 1..100 (clamped).
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<Color32>& pixels, int quality = 75);
};

}  // namespace engine
