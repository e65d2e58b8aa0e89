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
  // Largest pixel count accepted from a header, so a forged size cannot ask
  // for gigabytes.
  static constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;

  static bool IsPng(const uint8_t* data, size_t size);
  // None with `error` filled when the data is not a whole, valid PNG.
  static std::optional<DecodedImage> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<Color32>& pixels);
};

}  // namespace engine
