// Animated GIFs (player-made stickers and downloads). A decode gives whole
// frames of the canvas size within the limits, or an error.
#include "fuzz/FuzzEngine.h"
#include "platform/gif/GifDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Small limits keep each input quick; the limit checks are what is read.
  platform::GifLimits limits;
  limits.maxSide = 512;
  limits.maxFrames = 64;
  limits.maxTotalBytes = 32ull * 1024 * 1024;
  std::string error;
  float progress = 0;
  auto image =
      platform::GifDecoder::Decode(fuzz::Bytes(data, size), &error, limits, [&](float share) { progress = share; });
  if (!image) {
    RB_FUZZ_CHECK(!error.empty());
    return 0;
  }
  RB_FUZZ_CHECK(image->width > 0 && image->height > 0);
  RB_FUZZ_CHECK(image->width <= limits.maxSide && image->height <= limits.maxSide);
  RB_FUZZ_CHECK(!image->frames.empty() && image->frames.size() <= static_cast<size_t>(limits.maxFrames));
  const size_t canvas = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
  for (const auto& frame : image->frames) {
    RB_FUZZ_CHECK(frame.pixels.size() == canvas);
    RB_FUZZ_CHECK(frame.delay > 0);
  }
  RB_FUZZ_CHECK(progress >= 0 && progress <= 1.0f);
  return 0;
}
