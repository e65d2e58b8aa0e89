#include "engine/image/JpegCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace engine {

namespace {

// libjpeg reports fatal errors through a callback that must not return;
// we jump back out of the codec call. Only plain C data lives in the frames
// that a jump crosses.
struct ErrorTrap {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr cinfo) {
  auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, trap->message);
  std::longjmp(trap->jump, 1);
}

// Warnings are not printed. Data that ends early (at the end of the bytes,
// or at a marker such as a premature end-of-image) stops the decode at once:
// libjpeg would go on and hand back a picture grey below the cut.
void OnMessage(j_common_ptr cinfo, int level) {
  auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
  if (level < 0 && (cinfo->err->msg_code == JWRN_JPEG_EOF || cinfo->err->msg_code == JWRN_HIT_MARKER)) {
    std::strncpy(trap->message, "truncated JPEG data", JMSG_LENGTH_MAX);
    std::longjmp(trap->jump, 1);
  }
}

// The library's error manager with its errors and end-of-data warnings
// routed to the trap.
jpeg_error_mgr* ArmTrap(ErrorTrap& trap) {
  jpeg_error_mgr* mgr = jpeg_std_error(&trap.mgr);
  trap.mgr.error_exit = OnError;
  trap.mgr.emit_message = OnMessage;
  trap.message[0] = 0;
  return mgr;
}

// Decodes into a malloc'd RGB buffer; returns false with `message` set.
bool DecodeRaw(const uint8_t* data, size_t size, unsigned char** rgb, int* w, int* h, char* message) {
  jpeg_decompress_struct cinfo;
  ErrorTrap trap;
  cinfo.err = ArmTrap(trap);
  *rgb = nullptr;
  if (setjmp(trap.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::free(*rgb);
    *rgb = nullptr;
    std::strncpy(message, trap.message, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  if (!PngCodec::SizeAllowed(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    std::strncpy(message, "image too large", JMSG_LENGTH_MAX);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const size_t stride = static_cast<size_t>(cinfo.output_width) * 3;
  *rgb = static_cast<unsigned char*>(std::malloc(stride * cinfo.output_height));
  if (!*rgb) {
    jpeg_destroy_decompress(&cinfo);
    std::strncpy(message, "out of memory", JMSG_LENGTH_MAX);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = *rgb + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  *w = static_cast<int>(cinfo.output_width);
  *h = static_cast<int>(cinfo.output_height);
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

bool EncodeRaw(const unsigned char* rgb, int w, int h, int quality, unsigned char** out, unsigned long* outSize) {
  jpeg_compress_struct cinfo;
  ErrorTrap trap;
  cinfo.err = ArmTrap(trap);
  *out = nullptr;
  *outSize = 0;
  if (setjmp(trap.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(*out);
    *out = nullptr;
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, outSize);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  const size_t stride = static_cast<size_t>(w) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(rgb + stride * cinfo.next_scanline);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

bool JpegCodec::IsJpeg(const uint8_t* data, size_t size) {
  return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::optional<DecodedImage> JpegCodec::Decode(const uint8_t* data, size_t size, std::string* error) {
  if (!IsJpeg(data, size)) {
    if (error) *error = "not JPEG data";
    return std::nullopt;
  }
  unsigned char* rgb = nullptr;
  int w = 0, h = 0;
  char message[JMSG_LENGTH_MAX] = {0};
  if (!DecodeRaw(data, size, &rgb, &w, &h, message)) {
    message[JMSG_LENGTH_MAX - 1] = 0;
    if (error) *error = message[0] ? message : "damaged JPEG data";
    return std::nullopt;
  }
  DecodedImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = rgb + static_cast<size_t>(h - 1 - y) * w * 3;  // flip to bottom-up
    Color32* dst = &img.pixels[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) dst[x] = Color32(src[x * 3], src[x * 3 + 1], src[x * 3 + 2], 255);
  }
  std::free(rgb);
  return img;
}

std::vector<uint8_t> JpegCodec::Encode(int width, int height, const std::vector<Color32>& pixels, int quality) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return {};
  quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const Color32* src = &pixels[static_cast<size_t>(height - 1 - y) * width];
    unsigned char* dst = &rgb[static_cast<size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      dst[x * 3] = src[x].r;
      dst[x * 3 + 1] = src[x].g;
      dst[x * 3 + 2] = src[x].b;
    }
  }
  unsigned char* out = nullptr;
  unsigned long size = 0;
  if (!EncodeRaw(rgb.data(), width, height, quality, &out, &size)) return {};
  std::vector<uint8_t> bytes(out, out + size);
  std::free(out);
  return bytes;
}

}  // namespace engine
