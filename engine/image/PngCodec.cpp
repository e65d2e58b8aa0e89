/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified API. Both directions pass
 * a negative row stride, because PNG stores the top row first and the pixel vectors start with the
 * bottom row. Decoding reports a failure as nullopt with an optional reason, while encoding
 * returns an empty vector.
 */
#include "engine/image/PngCodec.h"

#include <png.h>

#include <cstring>

namespace engine {

bool PngCodec::IsPng(const uint8_t* data, size_t size) {
  return data && size >= 8 && png_sig_cmp(const_cast<png_bytep>(data), 0, 8) == 0;
}

std::optional<DecodedImage> PngCodec::Decode(const uint8_t* data, size_t size, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<DecodedImage> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!IsPng(data, size)) return fail("not PNG data");

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return fail(image.message);
  // The header is known here but no pixel memory has been taken yet, so an oversized picture is
  // refused before the allocation. The read has begun, so libpng's state must be freed on this way
  // out.
  if (!SizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    return fail("image too large");
  }
  // Set after the header read, which fills in the file's own format, and before the size and
  // stride macros, which depend on it. A 3 by 2 picture then needs 3 * 2 * 4 = 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  DecodedImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  // A negative row stride writes the rows bottom-up, which is our row order.
  const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), stride, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return fail(why);
  }
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // Relies on Color32 being four bytes in r, g, b, a order.
  std::memcpy(out.pixels.data(), rgba.data(), rgba.size());
  return out;
}

std::vector<uint8_t> PngCodec::Encode(int width, int height, const std::vector<Color32>& pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  const png_int_32 stride = -static_cast<png_int_32>(width * 4);
  png_alloc_size_t size = 0;
  // The first pass only measures the output and puts its length in size; the second writes into a
  // buffer of that length.
  if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), stride, nullptr)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), stride, nullptr)) return {};
  out.resize(size);
  return out;
}

}  // namespace engine
