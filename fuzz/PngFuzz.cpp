// PNG pictures from downloads, mods and the player's files. A decode gives
// a whole picture or an error; what it gives encodes and decodes back to the
// same pixels; a texture takes the picture or stays as it was.
#include "engine/image/PngCodec.h"
#include "engine/image/Texture2D.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  auto image = engine::PngCodec::Decode(data, size, &error);
  if (image) {
    RB_FUZZ_CHECK(image->width > 0 && image->height > 0);
    RB_FUZZ_CHECK(image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
    const auto png = engine::PngCodec::Encode(image->width, image->height, image->pixels);
    auto back = engine::PngCodec::Decode(png.data(), png.size());
    RB_FUZZ_CHECK(back && back->width == image->width && back->height == image->height);
    RB_FUZZ_CHECK(back->pixels == image->pixels);
  } else {
    RB_FUZZ_CHECK(!error.empty());
  }
  engine::Texture2D texture(2, 2);
  if (!texture.LoadImage(data, size)) RB_FUZZ_CHECK(texture.width() == 2 && texture.height() == 2);
  return 0;
}
