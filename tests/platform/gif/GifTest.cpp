/*
 * Checks the GIF decoder, player and encoder against small pictures built in memory. MakeGif
 * writes frame descriptions through giflib, so the decoder is tested on bytes that the project's
 * own encoder did not make; the encoder is then tested by decoding its output. The player tests
 * step time by hand through Update, which makes every frame change exact. Those with a worker
 * decode must also pump the main thread, since results and callbacks arrive there.
 */
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/threads/MainThread.h"
#include "platform/gif/GifDecoder.h"
#include "platform/gif/GifEncoder.h"
#include "platform/gif/GifPlayer.h"

using namespace platform;
using engine::Color32;

namespace {

// Palette: 0 red, 1 green, 2 blue, 3 white.
const Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kClear(0, 0, 0, 0);

// One frame to be written by MakeGif. The indices must hold width * height entries, as rows are
// taken from them by offset without a check. The rect may cover just a part of the canvas, and
// delayCs counts hundredths of a second.
struct FrameDesc {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> indices;  // top-down rows
  int delayCs = 10;
  int disposal = DISPOSAL_UNSPECIFIED;
  int transparent = NO_TRANSPARENT_COLOR;
  bool interlace = false;
};

// Output callback for giflib: appends to the vector handed to EGifOpen as user data. It returns
// the full count because giflib takes any other number as a failed write.
int Write(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

// Encodes a GIF with giflib's own writer.
std::vector<uint8_t> MakeGif(int w, int h, const std::vector<FrameDesc>& frames) {
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, Write, &err);
  // Four entries fit in two bits; giflib accepts only palette sizes that are a power of two.
  GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colors);
  // Delays, disposal and transparency need the GIF89 format, and the version has to be set before
  // the screen descriptor writes the header.
  EGifSetGifVersion(gif, true);
  EXPECT_EQ(EGifPutScreenDesc(gif, w, h, 2, 0, map), GIF_OK);
  for (const auto& f : frames) {
    GraphicsControlBlock gcb{f.disposal, false, f.delayCs, f.transparent};
    GifByteType ext[4];
    size_t len = EGifGCBToExtension(&gcb, ext);
    // A graphics control extension applies to the image that follows it, so it goes out before the
    // image descriptor.
    EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext), GIF_OK);
    EXPECT_EQ(EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlace, nullptr), GIF_OK);
    // EGifPutLine takes a pointer to mutable pixels, so it gets a copy and the description stays
    // const.
    std::vector<GifPixelType> rows(f.indices.begin(), f.indices.end());
    if (f.interlace) {
      // Interlaced rows are stored in four passes. With a height of 9 the order is 0, 8, then 4,
      // then 2, 6, then 1, 3, 5, 7.
      static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < f.height; y += step[pass]) EGifPutLine(gif, &rows[y * f.width], f.width);
    } else {
      for (int y = 0; y < f.height; ++y) EGifPutLine(gif, &rows[y * f.width], f.width);
    }
  }
  // Closing writes the trailer through the callback, so the bytes are complete only after this
  // call. It also frees gif; the palette made above is still ours to free.
  EGifCloseFile(gif, &err);
  GifFreeMapObject(map);
  return out;
}

// A frame of one colour at the top-left corner. A test that wants it elsewhere sets left or top
// afterwards.
FrameDesc Full(int w, int h, uint8_t index, int delayCs = 10, int disposal = DISPOSAL_UNSPECIFIED) {
  FrameDesc f;
  f.width = w;
  f.height = h;
  f.indices.assign(w * h, index);
  f.delayCs = delayCs;
  f.disposal = disposal;
  return f;
}

// Pixel at (x, y) counted from the top-left, as the GIF lays it out.
Color32 At(const GifImage& img, int frame, int x, int yTop) {
  // Decoded rows run bottom-up: in a picture 2 high, yTop 0 is row 1, so (0, 0) of a 2 x 2 frame
  // is pixel 2.
  return img.frames[frame].pixels[(img.height - 1 - yTop) * img.width + x];
}

TEST(GifDecoderTest, FramesCarryDelaysAndKeepTheTopRowOnTop) {
  FrameDesc first;
  first.width = 2;
  first.height = 2;
  first.indices = {0, 1, 2, 3};  // top: red green; bottom: blue white
  first.delayCs = 25;
  // The second frame asks for a delay of 0 to reach the decoder's replacement for it; the total
  // below counts the replaced value, 0.25 + 0.1.
  auto img = GifDecoder::Decode(MakeGif(2, 2, {first, Full(2, 2, 2, 0)}));
  ASSERT_TRUE(img);
  ASSERT_EQ(img->frames.size(), 2u);
  EXPECT_EQ(img->width, 2);
  EXPECT_FLOAT_EQ(img->frames[0].delay, 0.25f);
  EXPECT_FLOAT_EQ(img->frames[1].delay, GifDecoder::kShortDelay);  // 0 cs shown as 0.1 s
  EXPECT_FLOAT_EQ(img->TotalTime(), 0.35f);
  EXPECT_EQ(img->frames[0].pixels[2], kRed);  // row 1 of 2 = top row in bottom-up order
  EXPECT_EQ(img->frames[0].pixels[3], kGreen);
  EXPECT_EQ(img->frames[0].pixels[0], kBlue);
  EXPECT_EQ(img->frames[0].pixels[1], kWhite);
}

TEST(GifDecoderTest, PartialFramesComposeWithTransparencyAndDisposal) {
  FrameDesc dot;  // top-left pixel blue, the rest of its 2x1 rect transparent
  dot.width = 2;
  dot.height = 1;
  dot.indices = {2, 3};
  dot.transparent = 3;

  struct Case {
    const char* label;
    int firstDisposal;
    Color32 uncovered;  // (1, 0) on the second frame: under the transparent pixel
    Color32 outside;    // (0, 1): outside the second frame's rect
  } cases[] = {
      {"keep", DISPOSE_DO_NOT, kRed, kRed},
      {"background", DISPOSE_BACKGROUND, kClear, kClear},
  };
  // The blue dot is drawn in both cases. What differs is the canvas below it: kept, the red of the
  // first frame shows through; disposed to background, the whole 2 x 2 area is cleared first,
  // inside and outside the dot's rect.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto img = GifDecoder::Decode(MakeGif(2, 2, {Full(2, 2, 0, 10, c.firstDisposal), dot}));
    ASSERT_TRUE(img);
    EXPECT_EQ(At(*img, 1, 0, 0), kBlue);
    EXPECT_EQ(At(*img, 1, 1, 0), c.uncovered);
    EXPECT_EQ(At(*img, 1, 0, 1), c.outside);
  }

  // Restore-to-previous: the green middle frame leaves no trace.
  FrameDesc green = Full(1, 2, 1, 10, DISPOSE_PREVIOUS);
  // Blue touches the top right pixel only, so the left column of the third frame shows what was
  // restored after green: the red of the first frame.
  FrameDesc blue = Full(1, 1, 2);
  blue.left = 1;
  auto img = GifDecoder::Decode(MakeGif(2, 2, {Full(2, 2, 0), green, blue}));
  ASSERT_TRUE(img);
  EXPECT_EQ(At(*img, 1, 0, 0), kGreen);
  EXPECT_EQ(At(*img, 2, 0, 0), kRed);
  EXPECT_EQ(At(*img, 2, 0, 1), kRed);
  EXPECT_EQ(At(*img, 2, 1, 0), kBlue);
}

TEST(GifDecoderTest, InterlacedRowsLandInOrder) {
  FrameDesc f;
  f.width = 1;
  // With nine rows the first pass holds two, 0 and 8. Read in stored order, row 8 would land at
  // row 1 and show red where green belongs.
  f.height = 9;
  f.interlace = true;
  for (int y = 0; y < 9; ++y) f.indices.push_back(static_cast<uint8_t>(y % 4));
  auto img = GifDecoder::Decode(MakeGif(1, 9, {f}));
  ASSERT_TRUE(img);
  const Color32 byIndex[] = {kRed, kGreen, kBlue, kWhite};
  for (int y = 0; y < 9; ++y) EXPECT_EQ(At(*img, 0, 0, y), byIndex[y % 4]) << y;
}

TEST(GifDecoderTest, BadDataAndBrokenLimitsGiveErrors) {
  auto good = MakeGif(4, 4, {Full(4, 4, 0), Full(4, 4, 1)});
  // Six frames are one over the limit of 5 below, and the picture 65 wide is one over the side
  // limit of 64.
  std::vector<FrameDesc> many(6, Full(2, 2, 0));
  GifLimits tight;
  tight.maxFrames = 5;
  tight.maxSide = 64;
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    std::string error;
  } cases[] = {
      {"empty", {}, "not GIF data"},
      {"png", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0}, "not GIF data"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() - 12), "damaged"},
      {"too many frames", MakeGif(2, 2, many), "too many frames"},
      {"too large", MakeGif(65, 2, {Full(65, 2, 0)}), "too large"},
      {"no frames", MakeGif(2, 2, {}), "no frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    EXPECT_FALSE(GifDecoder::Decode(c.bytes, &error, tight));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  GifLimits memory;
  // That is 64 bytes at four per pixel. The good picture has two such frames, 128 bytes, so it
  // breaks the limit although each frame alone would fit.
  memory.maxTotalBytes = 4 * 4 * 4;  // one 4x4 frame
  std::string error;
  EXPECT_FALSE(GifDecoder::Decode(good, &error, memory));
  EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(GifPlayerTest, FramesAdvanceLoopAndFollowSpeed) {
  // 0.1 s red, 0.2 s green, 0.1 s blue.
  auto bytes = MakeGif(1, 1, {Full(1, 1, 0, 10), Full(1, 1, 1, 20), Full(1, 1, 2, 10)});
  GifPlayer player;
  std::vector<int> shown;
  float progress = 0;
  auto h = player.Play(bytes, "intro", [&](float p) { progress = p; });
  ASSERT_TRUE(h);
  // Set after Play has returned, so the first frame is not recorded and the list starts with 1.
  h->onFrame = [&](const GifAnimation& a) { shown.push_back(a.currentFrame()); };
  // Without a worker, decoding ends inside Play, so progress, texture and sprite are ready at
  // once.
  EXPECT_FLOAT_EQ(progress, 1.0f);
  EXPECT_FLOAT_EQ(player.TotalTime(h), 0.4f);
  EXPECT_EQ(h->texture->GetPixel32(0, 0), kRed);
  ASSERT_TRUE(h->sprite);
  EXPECT_EQ(h->sprite->texture().get(), h->texture.get());

  // Frame 1 spans 0.1 to 0.3 s, so 0.15 falls in it; the next step reaches 0.35, in frame 2.
  player.Update(0.15f);
  EXPECT_EQ(h->currentFrame(), 1);
  EXPECT_EQ(h->texture->GetPixel32(0, 0), kGreen);
  player.Update(0.2f);
  EXPECT_EQ(h->currentFrame(), 2);
  player.Update(0.1f);  // 0.45 wraps to 0.05
  EXPECT_EQ(h->currentFrame(), 0);
  EXPECT_NEAR(h->time(), 0.05f, 1e-5f);

  player.SetSpeed(h, 2.0f);
  player.Update(0.05f);  // +0.1 -> 0.15
  EXPECT_EQ(h->currentFrame(), 1);
  // A negative speed holds the animation still. Played backwards, 0.15 - 3.0 would wrap to 0.35
  // and show frame 2.
  player.SetSpeed(h, -3.0f);
  player.Update(1.0f);
  EXPECT_EQ(h->currentFrame(), 1);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));

  player.Stop(h);
  EXPECT_FALSE(h->isPlaying());
  EXPECT_EQ(h->currentFrame(), 0);
  EXPECT_FLOAT_EQ(h->time(), 0.0f);
  player.SetSpeed(h, 1.0f);
  // Speed 1 and 0.3 s would reach frame 1 or later if the animation still ran; setting a speed
  // does not restart it.
  player.Update(0.3f);
  EXPECT_EQ(h->currentFrame(), 0);  // stopped stays put
}

TEST(GifPlayerTest, SameKeyRestartsWithoutDecodingAndReleaseForgets) {
  auto bytes = MakeGif(1, 1, {Full(1, 1, 0, 10), Full(1, 1, 1, 10)});
  GifPlayer player;
  auto h = player.Play(bytes, "avatar");
  player.Update(0.15f);
  ASSERT_EQ(h->currentFrame(), 1);
  // Garbage under a known key: the kept animation restarts, nothing is decoded.
  auto again = player.Play({1, 2, 3}, "avatar");
  EXPECT_EQ(again, h);
  EXPECT_EQ(player.decodeCount(), 1u);
  EXPECT_EQ(h->currentFrame(), 0);
  EXPECT_TRUE(h->isPlaying());
  EXPECT_EQ(player.Find("avatar"), h);

  auto other = player.Play(bytes, "badge");
  player.Release("avatar");
  EXPECT_EQ(player.Find("avatar"), nullptr);
  EXPECT_TRUE(h->isReleased());
  // The test still holds the handle, yet its texture is destroyed: Release ends the animation for
  // every holder, not just for the key.
  EXPECT_FALSE(h->texture->IsAlive());
  player.ReleaseAll();
  EXPECT_EQ(player.Find("badge"), nullptr);
  EXPECT_TRUE(other->isReleased());
}

TEST(GifPlayerTest, BadDataReportsErrorAndKeepsNothing) {
  GifPlayer player;
  std::string reported;
  engine::LogCapture log;
  // A signature with next to nothing behind it. The failure comes back three ways: a null handle,
  // the error callback and a log line naming the key.
  auto h =
      player.Play({'G', 'I', 'F', '8', '9', 'a', 0}, "broken", nullptr, [&](const std::string& e) { reported = e; });
  EXPECT_EQ(h, nullptr);
  EXPECT_FALSE(reported.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
  EXPECT_EQ(player.Find("broken"), nullptr);
}

}  // namespace

namespace {

// Runs main-thread work until `done` holds; false after ~10 s of real time.
template <class Pred>
bool PumpUntil(Pred done) {
  for (int i = 0; i < 10000; ++i) {
    // Drained before the check, so the condition sees work that has just arrived. Without this
    // call a worker's result would never be delivered, since nothing else here runs main-thread
    // work.
    engine::MainThread::Drain();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(GifPlayerTest, WorkerDecodeDeliversOnTheMainThread) {
  auto bytes = MakeGif(2, 2, {Full(2, 2, 0, 10), Full(2, 2, 1, 10), Full(2, 2, 2, 10)});
  GifPlayer player;
  player.decodeOnWorker = true;
  std::vector<float> progress;
  auto main = std::this_thread::get_id();
  bool offMain = false;
  auto h = player.Play(bytes, "sticker", [&](float p) {
    progress.push_back(p);
    offMain |= std::this_thread::get_id() != main;
  });
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->isLoaded());
  // Time passed before the load must not count. If it did, 0.5 s in a 0.3 s loop would leave the
  // animation on frame 2 instead of 0.
  player.Update(0.5f);  // nothing to show yet
  ASSERT_TRUE(PumpUntil([&] { return h->isLoaded(); }));
  EXPECT_FALSE(offMain);
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(h->image.frames.size(), 3u);
  EXPECT_EQ(h->currentFrame(), 0);
  player.Update(0.15f);
  EXPECT_EQ(h->texture->GetPixel32(0, 0), kGreen);
}

TEST(GifPlayerTest, WorkerDecodeFailureAndReleaseLeaveNothingBehind) {
  GifPlayer player;
  player.decodeOnWorker = true;
  std::string reported;
  engine::LogCapture log;
  // With a worker, Play returns a handle before the data is known to be bad, so failure shows
  // through the callback and isLoaded, not through null.
  auto bad =
      player.Play({'G', 'I', 'F', '8', '9', 'a', 0, 0}, "k", nullptr, [&](const std::string& e) { reported = e; });
  ASSERT_TRUE(PumpUntil([&] { return !reported.empty(); }));
  EXPECT_FALSE(bad->isLoaded());
  EXPECT_EQ(player.Find("k"), nullptr);
  // The key is free again: good data under it decodes anew.
  auto good = player.Play(MakeGif(1, 1, {Full(1, 1, 3)}), "k");
  EXPECT_NE(good, bad);
  ASSERT_TRUE(PumpUntil([&] { return good->isLoaded(); }));
  // The failed attempt counts as a decode too.
  EXPECT_EQ(player.decodeCount(), 2u);

  bool called = false;
  auto gone = player.Play(
      MakeGif(1, 1, {Full(1, 1, 0)}), "gone", [&](float) { called = true; },
      [&](const std::string&) { called = true; });
  // Released right after Play, while the decode may still be running or its result waiting.
  // Loading another picture gives that result time to arrive, and the extra Drain runs what is
  // left; neither callback may fire.
  player.Release("gone");
  auto other = player.Play(MakeGif(1, 1, {Full(1, 1, 0)}), "after");
  ASSERT_TRUE(PumpUntil([&] { return other->isLoaded(); }));
  engine::MainThread::Drain();
  EXPECT_FALSE(gone->isLoaded());
  EXPECT_FALSE(called);
}

}  // namespace

namespace platform {
namespace {

TEST(GifEncoderTest, FramesDecodeBackWithTheirPixelsDelaysAndTransparency) {
  const engine::Color32 red(255, 0, 0), clear(0, 0, 0, 0), teal(0, 128, 128);
  // 3 x 2, bottom row first: a transparent pixel and a coloured one per frame.
  GifEncodeFrame a{{red, clear, teal, teal, red, red}, 0.25f};
  // Few colours and delays of whole hundredths of a second, so pixels and times can be compared
  // with what went in.
  GifEncodeFrame b{{teal, teal, teal, clear, clear, red}, 0.1f};
  std::string error;
  auto bytes = GifEncoder::Encode(3, 2, {a, b}, &error);
  ASSERT_FALSE(bytes.empty()) << error;
  auto img = GifDecoder::Decode(bytes, &error);
  ASSERT_TRUE(img) << error;
  ASSERT_EQ(img->frames.size(), 2u);
  EXPECT_EQ(img->frames[0].pixels, a.pixels);
  EXPECT_EQ(img->frames[1].pixels, b.pixels);
  EXPECT_FLOAT_EQ(img->frames[0].delay, 0.25f);
  EXPECT_FLOAT_EQ(img->TotalTime(), 0.35f);

  // More colours than a palette holds still encode, each within a step of the cube.
  GifEncodeFrame many;
  for (int i = 0; i < 600; ++i) many.pixels.push_back(engine::Color32(i % 256, (i * 7) % 256, (i * 13) % 256));
  auto rich = GifDecoder::Decode(GifEncoder::Encode(600, 1, {many}));
  ASSERT_TRUE(rich);
  for (size_t i = 0; i < many.pixels.size(); i += 37) EXPECT_NEAR(rich->frames[0].pixels[i].r, many.pixels[i].r, 26);

  EXPECT_TRUE(GifEncoder::Encode(2, 2, {a}, &error).empty());  // 6 pixels for a 2 x 2 picture
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace platform
