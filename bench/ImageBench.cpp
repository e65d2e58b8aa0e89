// Decode costs of the picture formats players supply (avatars, GIF stickers),
// to size the caps and to see whether decoding needs to leave the frame.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include "engine/image/Texture2D.h"
#include "platform/gif/GifDecoder.h"

using namespace engine;

namespace {

// Opaque, with red and green following x and y modulo 256 and blue their xor, so a 1024 side
// repeats the red and green ramps four times each way. Pixel (300, 5) becomes (44, 5, 41, 255).
Texture2D Picture(int side) {
  Texture2D t(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) t.SetPixel32(x, y, Color32(x & 255, y & 255, (x ^ y) & 255, 255));
  return t;
}

void BM_DecodePng(benchmark::State& state) {
  // Encoded once before the loop, so the timing covers LoadImage alone.
  auto png = Picture(static_cast<int>(state.range(0))).EncodeToPNG();
  Texture2D tex(1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(tex.LoadImage(png));
}
BENCHMARK(BM_DecodePng)->Arg(256)->Arg(1024);

void BM_DecodeJpeg(benchmark::State& state) {
  auto jpg = Picture(static_cast<int>(state.range(0))).EncodeToJPG(75);
  Texture2D tex(1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(tex.LoadImage(jpg));
}
BENCHMARK(BM_DecodeJpeg)->Arg(256)->Arg(1024);

// giflib's output callback: UserData is the vector given to EGifOpen, and returning less than n
// would count as a failed write.
int Write(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

std::vector<uint8_t> Gif(int side, int frames) {
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, Write, &err);
  GifColorType colors[256];
  for (int i = 0; i < 256; ++i) colors[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), 128};
  ColorMapObject* map = GifMakeMapObject(256, colors);
  EGifPutScreenDesc(gif, side, side, 8, 0, map);
  std::vector<GifPixelType> row(side);
  for (int f = 0; f < frames; ++f) {
    // No local palette, so the frame uses the screen's 256 colours.
    EGifPutImageDesc(gif, 0, 0, side, side, false, nullptr);
    for (int y = 0; y < side; ++y) {
      // Diagonal bands that move 7 palette steps a frame: at (479, 479) in frame 59 the sum 1371
      // wraps to index 91.
      for (int x = 0; x < side; ++x) row[x] = static_cast<GifPixelType>((x + y + f * 7) & 255);
      EGifPutLine(gif, row.data(), side);
    }
  }
  // Closing writes the GIF trailer, so the bytes are complete only after this.
  EGifCloseFile(gif, &err);
  // giflib keeps its own copy of the palette, so this one is still ours to free.
  GifFreeMapObject(map);
  return out;
}

void BM_DecodeGif(benchmark::State& state) {
  auto gif = Gif(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::GifDecoder::Decode(gif));
}
BENCHMARK(BM_DecodeGif)->Args({128, 20})->Args({480, 60});

}  // namespace
