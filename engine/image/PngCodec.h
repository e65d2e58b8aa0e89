#pragma once
// PNG to and from bottom-up RGBA32 pixels, through libpng.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // row 0 = bottom
};

class PngCodec {
 public:
  // Largest side and pixel count accepted from a header, checked before any
  // decoding, so a forged size in a few bytes cannot ask for hundreds of
  // megabytes and seconds of work. 4096 x 4096 is 64 MB of pixels.
  static constexpr uint32_t kMaxSide = 8192;
  static constexpr uint64_t kMaxPixels = 4096ull * 4096;
  // Whether a header's size is within those limits (and not empty).
  static bool SizeAllowed(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
  }

  static bool IsPng(const uint8_t* data, size_t size);
  // None with `error` filled when the data is not a whole, valid PNG.
  static std::optional<DecodedImage> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<Color32>& pixels);
};

}  // namespace engine
