/*
 * Decodes GIF bytes held in memory into full-canvas frames, with giflib pulling its input through
 * a read callback. One loop walks the records: a graphics control extension sets transparency,
 * delay and disposal for the image after it, and that image is drawn onto a canvas that persists
 * between frames. A flipped copy of the canvas is emitted before disposal runs, since disposal
 * prepares the canvas for the next image. A failure discards the frames already decoded.
 */
#include "platform/gif/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace platform {

using engine::Color32;

float GifImage::TotalTime() const {
  float t = 0;
  for (const auto& f : frames) t += f.delay;
  return t;
}

namespace {

// Input cursor handed to giflib as UserData. Decode also reads `pos`, for progress and to tell
// whether the data ended.
struct Reader {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

// Near the end it returns fewer bytes than asked, which giflib takes as a read error; this is how
// cut-off data is noticed. `pos` never passes the size, so the subtraction cannot wrap.
int Read(GifFileType* gif, GifByteType* out, int n) {
  auto* r = static_cast<Reader*>(gif->UserData);
  size_t left = r->bytes->size() - r->pos;
  size_t take = std::min(left, static_cast<size_t>(std::max(n, 0)));
  std::memcpy(out, r->bytes->data() + r->pos, take);
  r->pos += take;
  return static_cast<int>(take);
}

// Closes the giflib handle on every return path after opening. It is declared after the reader in
// Decode, so it is destroyed first.
struct Closer {
  GifFileType* gif;
  ~Closer() {
    int err = 0;
    if (gif) DGifCloseFile(gif, &err);
  }
};

}  // namespace

std::optional<GifImage> GifDecoder::Decode(const std::vector<uint8_t>& bytes, std::string* error,
                                           const GifLimits& limits, const std::function<void(float)>& onProgress,
                                           const std::atomic<bool>* cancel) {
  auto fail = [&](const std::string& why) -> std::optional<GifImage> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (bytes.size() < 6) return fail("not GIF data");
  Reader reader{&bytes};
  int err = 0;
  GifFileType* gif = DGifOpen(&reader, Read, &err);
  if (!gif) return fail(std::string("not GIF data (") + GifErrorString(err) + ")");
  Closer closer{gif};

  const int w = gif->SWidth, h = gif->SHeight;
  if (w <= 0 || h <= 0) return fail("empty GIF canvas");
  if (w > limits.maxSide || h > limits.maxSide) return fail("GIF too large");
  const size_t frameBytes = static_cast<size_t>(w) * h * sizeof(Color32);

  GifImage img;
  img.width = w;
  img.height = h;
  // Canvas kept top-down while composing; flipped per emitted frame.
  std::vector<Color32> canvas(static_cast<size_t>(w) * h, Color32(0, 0, 0, 0));
  GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};

  for (;;) {
    GifRecordType type;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
      // A missing trailer after whole frames is common and harmless.
      if (!img.frames.empty() && reader.pos == bytes.size()) break;
      return fail(std::string("damaged GIF (") + GifErrorString(gif->Error) + ")");
    }
    if (type == TERMINATE_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* ext = nullptr;
      if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) return fail("damaged GIF extension");
      // ext[0] is the block's length and its data starts at ext + 1; the control block needs four
      // bytes.
      if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) DGifExtensionToGCB(ext[0], ext + 1, &gcb);
      // The remaining sub-blocks must be read until giflib gives null, or the next record type
      // would be read from the middle of this extension.
      while (ext) {
        if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return fail("damaged GIF extension");
      }
      continue;
    }
    if (type != IMAGE_DESC_RECORD_TYPE) continue;
    if (cancel && *cancel) return fail("cancelled");

    if (static_cast<int>(img.frames.size()) >= limits.maxFrames) return fail("GIF has too many frames");
    // Checked before the image is read, counting the frame about to be added. With the default
    // limits and four-byte pixels, a 2048 x 2048 canvas takes 16 MiB a frame, so 16 frames fit and
    // the 17th is refused.
    if ((img.frames.size() + 1) * frameBytes > limits.maxTotalBytes) return fail("GIF too large");
    if (DGifGetImageDesc(gif) == GIF_ERROR) return fail("damaged GIF image");
    // giflib keeps a record per frame; the pixels are ours, so drop them.
    const GifImageDesc desc = gif->Image;
    // An image's own palette wins over the file's shared one.
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map) return fail("GIF frame without colours");
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Width > limits.maxSide || desc.Height > limits.maxSide)
      return fail("damaged GIF image");

    std::vector<GifPixelType> idx(static_cast<size_t>(desc.Width) * desc.Height);
    if (desc.Interlace) {
      // Interlaced rows arrive in four passes and are stored at their final place. For a height of
      // 10 the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
      static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < desc.Height; y += step[pass])
          if (DGifGetLine(gif, &idx[static_cast<size_t>(y) * desc.Width], desc.Width) == GIF_ERROR)
            return fail("damaged GIF image data");
    } else {
      for (int y = 0; y < desc.Height; ++y)
        if (DGifGetLine(gif, &idx[static_cast<size_t>(y) * desc.Width], desc.Width) == GIF_ERROR)
          return fail("damaged GIF image data");
    }

    // The copy must be taken before drawing, as it is what the canvas returns to after this frame;
    // other disposal modes skip its cost.
    std::vector<Color32> before;
    if (gcb.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
    // Parts of a frame outside the canvas are clipped.
    for (int y = 0; y < desc.Height; ++y) {
      const int cy = desc.Top + y;
      if (cy < 0 || cy >= h) continue;
      for (int x = 0; x < desc.Width; ++x) {
        const int cx = desc.Left + x;
        if (cx < 0 || cx >= w) continue;
        const int i = idx[static_cast<size_t>(y) * desc.Width + x];
        // Skipping the pixel lets the earlier canvas show through. NO_TRANSPARENT_COLOR is -1,
        // which no index equals.
        if (i == gcb.TransparentColor) continue;
        if (i >= map->ColorCount) continue;  // out-of-palette index: leave the pixel
        const GifColorType c = map->Colors[i];
        canvas[static_cast<size_t>(cy) * w + cx] = Color32(c.Red, c.Green, c.Blue, 255);
      }
    }

    GifFrame frame;
    // Delays are in hundredths of a second: 7 gives 0.07 s, while 0 and 1 give kShortDelay.
    frame.delay = gcb.DelayTime <= 1 ? kShortDelay : gcb.DelayTime / 100.0f;
    frame.pixels.resize(canvas.size());
    for (int y = 0; y < h; ++y)
      std::copy_n(&canvas[static_cast<size_t>(h - 1 - y) * w], w, &frame.pixels[static_cast<size_t>(y) * w]);
    img.frames.push_back(std::move(frame));

    // Only the image's own rectangle, cut to the canvas, is cleared, and to transparent rather
    // than to the file's background colour.
    if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
      for (int y = std::max(0, desc.Top); y < std::min(h, desc.Top + desc.Height); ++y)
        for (int x = std::max(0, desc.Left); x < std::min(w, desc.Left + desc.Width); ++x)
          canvas[static_cast<size_t>(y) * w + x] = Color32(0, 0, 0, 0);
    } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = std::move(before);
    }
    // A control block applies to one image only; without this reset an image lacking its own would
    // inherit the last one's delay, transparency and disposal.
    gcb = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    if (onProgress) onProgress(static_cast<float>(reader.pos) / static_cast<float>(bytes.size()));
  }
  if (img.frames.empty()) return fail("GIF has no frames");
  // Bytes after the trailer are not read, so the last share reported in the loop can be below 1.
  if (onProgress) onProgress(1.0f);
  return img;
}

}  // namespace platform
