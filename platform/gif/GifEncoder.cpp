/*
 * Writes frames as an endlessly looping GIF into a byte vector, which giflib fills through a write
 * callback. One palette is built over all the frames first, because it is stored once as the
 * global colour map and the images carry none of their own. Each pixel then becomes an index into
 * it. Once the file is open, a failed step skips the remaining writing but still reaches the
 * cleanup, and the result is then empty.
 */
#include "platform/gif/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

int Write(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

// Alpha is left out, so colours that differ only in alpha share one palette entry.
uint32_t Key(engine::Color32 c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Index 0 is transparent; the rest the palette's colours.
struct Palette {
  std::vector<GifColorType> colors{GifColorType{0, 0, 0}};
  std::map<uint32_t, uint8_t> exact;
  bool cube = false;

  uint8_t IndexOf(engine::Color32 c) const {
    if (c.a < 128) return 0;
    // at() throws for a colour that was not collected, so the palette must come from the same
    // frames that are encoded.
    if (!cube) return exact.at(Key(c));
    // 6 x 7 x 6 levels: 252 colours after the transparent one.
    const int r = (c.r * 5 + 127) / 255, g = (c.g * 6 + 127) / 255, b = (c.b * 5 + 127) / 255;
    // Pure red gives r = 5, g = 0, b = 0 and index 1 + 35 * 6 = 211; white gives the highest, 252.
    return static_cast<uint8_t>(1 + (r * 7 + g) * 6 + b);
  }
};

Palette MakePalette(const std::vector<GifEncodeFrame>& frames) {
  Palette p;
  for (const auto& f : frames)
    for (engine::Color32 c : f.pixels) {
      if (c.a < 128 || p.exact.count(Key(c))) continue;
      // Index 0 is taken, so 255 exact colours fit; the 256th distinct one switches all frames to
      // the cube.
      if (p.exact.size() == 255) {
        p.cube = true;
        break;
      }
      p.exact.emplace(Key(c), static_cast<uint8_t>(p.colors.size()));
      p.colors.push_back(GifColorType{c.r, c.g, c.b});
    }
  if (p.cube) {
    // The exact colours are dropped. Red outermost and blue innermost must match the index formula
    // in IndexOf.
    p.colors.assign(1, GifColorType{0, 0, 0});
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 7; ++g)
        for (int b = 0; b < 6; ++b)
          p.colors.push_back(GifColorType{static_cast<GifByteType>(r * 255 / 5), static_cast<GifByteType>(g * 255 / 6),
                                          static_cast<GifByteType>(b * 255 / 5)});
  }
  // giflib wants a power of two.
  size_t size = 2;
  while (size < p.colors.size()) size *= 2;
  // The padding entries are black and no pixel refers to them: 3 colours grow to 4, the cube's 253
  // to 256.
  p.colors.resize(size, GifColorType{0, 0, 0});
  return p;
}

}  // namespace

std::vector<uint8_t> GifEncoder::Encode(int width, int height, const std::vector<GifEncodeFrame>& frames,
                                        std::string* error) {
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || frames.empty()) {
    Fail(error, "no frames or a bad size");
    return {};
  }
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (const auto& f : frames)
    if (f.pixels.size() != count) {
      Fail(error, "a frame does not match the size");
      return {};
    }
  Palette palette = MakePalette(frames);
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, Write, &err);
  if (!gif) {
    Fail(error, GifErrorString(err));
    return {};
  }
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(palette.colors.size()), palette.colors.data());
  // Must come before the screen descriptor, which writes the version stamp.
  EGifSetGifVersion(gif, true);
  bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
  // The looping block: "NETSCAPE2.0" then a loop count of 0 (for ever).
  static const GifByteType kApp[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kLoop[] = {1, 0, 0};
  ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
       EGifPutExtensionBlock(gif, sizeof kApp, kApp) == GIF_OK &&
       EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<size_t>(width));
  for (const auto& f : frames) {
    if (!ok) break;
    // Seconds become hundredths, so 0.1 s gives 10. A delay of 0.01 s is raised to 2, as
    // GifDecoder would show a stored 1 for 0.1 s.
    const int cs = std::clamp(static_cast<int>(std::lround(f.delay * 100.0f)), 2, 65535);
    // Each frame replaces the whole canvas, so the one before is cleared.
    GraphicsControlBlock gcb{DISPOSE_BACKGROUND, false, cs, 0};
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = height - 1; ok && y >= 0; --y) {  // GIF rows run top-down
      for (int x = 0; x < width; ++x)
        row[static_cast<size_t>(x)] = palette.IndexOf(f.pixels[static_cast<size_t>(y) * width + x]);
      ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
  }
  // Read before closing, which frees `gif`.
  if (!ok) Fail(error, GifErrorString(gif->Error));
  // Closing writes the trailer, so `out` is complete only after it. An earlier error is kept over
  // one from closing.
  if (EGifCloseFile(gif, &err) != GIF_OK && ok) ok = Fail(error, GifErrorString(err));
  GifFreeMapObject(map);
  if (!ok) return {};
  return out;
}

}  // namespace platform
