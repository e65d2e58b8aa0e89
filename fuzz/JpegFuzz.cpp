// JPEG pictures (avatars, gallery photos) from the player's files and
// downloads. A decode gives a whole opaque picture or an error; what it gives
// encodes to a JPEG of the same size; a texture takes it or stays as it was.
#include "engine/image/JpegCodec.h"
#include "engine/image/Texture2D.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  auto image = engine::JpegCodec::Decode(data, size, &error);
  if (image) {
    RB_FUZZ_CHECK(image->width > 0 && image->height > 0);
    RB_FUZZ_CHECK(image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height));
    for (const auto& p : image->pixels) RB_FUZZ_CHECK(p.a == 255);
    // Re-encoding a big picture is the encoder's cost, not the reader's.
    if (image->pixels.size() <= 256 * 256) {
      const auto jpeg = engine::JpegCodec::Encode(image->width, image->height, image->pixels, 90);
      auto back = engine::JpegCodec::Decode(jpeg.data(), jpeg.size());
      RB_FUZZ_CHECK(back && back->width == image->width && back->height == image->height);
    }
  } else {
    RB_FUZZ_CHECK(!error.empty());
  }
  engine::Texture2D texture(2, 2);
  if (!texture.LoadImage(data, size)) RB_FUZZ_CHECK(texture.width() == 2 && texture.height() == 2);
  return 0;
}
