#pragma once
// GIF pictures into whole RGBA32 frames, through giflib. Each frame is the
// full canvas as shown at that step (partial frames, transparency and the
// disposal methods already applied). Rows run bottom-up like Texture2D.
// The data is user-made, so size, frame count and total memory are capped.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace platform {

struct GifFrame {
  std::vector<engine::Color32> pixels;  // width*height, row 0 = bottom
  float delay = 0.1f;                   // seconds this frame stays up
};

struct GifLimits {
  int maxSide = 2048;
  int maxFrames = 500;
  uint64_t maxTotalBytes = 256ull * 1024 * 1024;  // all frames together
};

struct GifImage {
  int width = 0;
  int height = 0;
  std::vector<GifFrame> frames;
  float TotalTime() const;
};

class GifDecoder {
 public:
  // Frame delays of 0 or 1 hundredths are shown as this, as browsers do.
  static constexpr float kShortDelay = 0.1f;

  // None with `error` set for data that is not a whole, valid GIF or breaks
  // a limit. `onProgress` gets the share of the data read after each frame;
  // setting `cancel` stops at the next frame with the error "cancelled".
  static std::optional<GifImage> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr,
                                        const GifLimits& limits = {},
                                        const std::function<void(float)>& onProgress = nullptr,
                                        const std::atomic<bool>* cancel = nullptr);
};

}  // namespace platform
