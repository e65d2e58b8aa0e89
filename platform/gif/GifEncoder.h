#pragma once
// Whole RGBA32 frames into an animated GIF, through giflib's writer. Rows run
// bottom-up like Texture2D. Colours are mapped to one shared palette: the
// exact colours when there are few enough, else a fixed colour cube. Pixels
// with alpha under half are transparent. The animation loops for ever.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace platform {

struct GifEncodeFrame {
  std::vector<engine::Color32> pixels;  // width*height, row 0 = bottom
  float delay = 0.1f;                   // seconds, kept to hundredths
};

class GifEncoder {
 public:
  // Empty with `error` set when the size or a frame's pixel count is wrong.
  static std::vector<uint8_t> Encode(int width, int height, const std::vector<GifEncodeFrame>& frames,
                                     std::string* error = nullptr);
};

}  // namespace platform
