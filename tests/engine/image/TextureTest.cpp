/*
 * Checks pixel storage, the PNG and JPEG codecs, sprites cut from textures, and image loading
 * through Resources. Pictures are built in memory, either by the texture's own encoders or by
 * libpng directly, then decoded and compared pixel by pixel. Row order matters throughout: y = 0
 * is the bottom row of a texture, while files store the top row first. Failing inputs are checked
 * twice over, for an error in the log or message and for a target texture that keeps its old size.
 * The forging helpers patch sizes into real encoded pictures, so that only the header lies.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "tests/engine/files/TempDir.h"

using namespace engine;

namespace {
// Writes a PNG with libpng directly, rows top-down as the file stores them.
std::vector<uint8_t> PngTopDown(int w, int h, const std::vector<uint8_t>& rgba) {
  // The version must be set in an otherwise zeroed struct before libpng's simplified API accepts
  // it.
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = w;
  img.height = h;
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This libpng macro takes the struct and the size by name and adds the address-of itself, unlike
  // the write call below. It only measures; nothing is written yet.
  png_image_write_get_memory_size(img, size, 0, rgba.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  // A row stride of 0 means tightly packed rows, first row at the top. EXPECT is used because
  // ASSERT cannot leave a function that returns a value.
  EXPECT_TRUE(png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr));
  // The write call stores the byte count it really used in size, so the buffer is cut to that.
  out.resize(size);
  return out;
}
}  // namespace

TEST(Texture2DTest, LoadImageTakesSizeAndPutsFirstFileRowAtTop) {
  // 2x2: top row red, green; bottom row blue, half-transparent white.
  auto png = PngTopDown(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128});
  Texture2D tex(1, 1);
  ASSERT_TRUE(tex.LoadImage(png));
  EXPECT_EQ(tex.width(), 2);
  EXPECT_EQ(tex.height(), 2);
  // Red is the first pixel in the file and lands at y = 1, the upper row of a texture two pixels
  // high. Blue, third in the file, lands at (0, 0).
  EXPECT_EQ(tex.GetPixel32(0, 1), Color32(255, 0, 0, 255));
  EXPECT_EQ(tex.GetPixel32(1, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(tex.GetPixel32(0, 0), Color32(0, 0, 255, 255));
  EXPECT_EQ(tex.GetPixel32(1, 0), Color32(255, 255, 255, 128));
}

TEST(Texture2DTest, EncodeThenLoadKeepsEveryPixel) {
  // Width and height differ and each pixel has its own colour, so a swapped axis or a flipped row
  // would show. Alpha runs from 255 down to 249, which also proves that it is stored.
  Texture2D src(3, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x) src.SetPixel32(x, y, Color32(x * 80, y * 50, 7, 255 - x - y));
  auto png = src.EncodeToPNG();
  ASSERT_TRUE(PngCodec::IsPng(png.data(), png.size()));
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.width(), 3);
  EXPECT_EQ(back.height(), 5);
  EXPECT_EQ(back.GetPixels32(), src.GetPixels32());
}

TEST(Texture2DTest, BadPngDataFailsWithLogAndKeepsTexture) {
  auto good = PngTopDown(4, 4, std::vector<uint8_t>(64, 200));
  auto truncated = std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2);
  auto corrupt = good;
  // Signature and IHDR chunk fill the first 33 bytes and IEND the last 12. Both stay intact, so
  // this case gets past the signature and size and fails on what lies between.
  for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;
  const std::vector<std::vector<uint8_t>> cases = {
      {}, {'G', 'I', 'F', '8', '9', 'a'}, std::vector<uint8_t>(good.begin(), good.begin() + 8), truncated, corrupt};
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // A fresh texture for each case, with its last pixel marked, shows that a failed load changes
    // neither the size nor the contents.
    Texture2D tex(2, 3);
    tex.SetPixel32(1, 2, Color32(9, 9, 9, 9));
    LogCapture log;
    EXPECT_FALSE(tex.LoadImage(cases[i]));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadImage"));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.height(), 3);
    EXPECT_EQ(tex.GetPixel32(1, 2), Color32(9, 9, 9, 9));
  }
}

TEST(Texture2DTest, PixelAccessWrapsOrClampsAndRejectsWrongSizedArrays) {
  Texture2D tex(2, 2);
  // Pixels run along x from the bottom row up, so index x + 2 * y holds the value: (1, 1) is index
  // 3, red 4.
  tex.SetPixels32({{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}, {4, 0, 0, 255}});
  EXPECT_EQ(tex.GetPixel32(1, 1).r, 4);
  EXPECT_EQ(tex.GetPixel32(2, 0).r, 1);   // repeat
  EXPECT_EQ(tex.GetPixel32(-1, 0).r, 2);  // repeat, negative
  tex.wrapMode = TextureWrapMode::Clamp;
  // Clamping takes each axis to its nearest edge: (5, -3) becomes (1, 0), red 2.
  EXPECT_EQ(tex.GetPixel32(5, -3).r, 2);
  tex.SetPixel32(7, 7, Color32(99, 0, 0));  // dropped
  LogCapture log;
  // One colour for four pixels is refused as a whole, and (0, 0) keeps its red of 1.
  tex.SetPixels32({{5, 5, 5, 5}});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SetPixels32"));
  EXPECT_EQ(tex.GetPixel32(0, 0).r, 1);
  EXPECT_EQ(tex.GetPixel(0, 0), Color32(1, 0, 0, 255).ToColor());
}

TEST(Texture2DTest, APaintedPictureIsDrawnOnceOnFirstUseAndNotBefore) {
  int paints = 0;
  auto t = Texture2D::Painted(3, 2, [&paints](int x, int y) {
    // The painter runs once per pixel, so counting only the corner (0, 0) counts whole paintings.
    if (x == 0 && y == 0) ++paints;
    return Color(x / 2.0f, y, 0, 1);
  });
  // Its size is known; nothing is drawn until a pixel is wanted.
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_FALSE(t->isPainted());
  EXPECT_EQ(paints, 0);
  // One pixel read triggers the painting. At (2, 1) the painter gives 2 / 2.0 = 1 for red and 1
  // for green, hence 255, 255, 0.
  EXPECT_EQ(t->GetPixel32(2, 1), Color32(255, 255, 0, 255));
  EXPECT_TRUE(t->isPainted());
  EXPECT_EQ(t->pixels().size(), 6u);
  EXPECT_EQ(t->EncodeToPNG(), t->EncodeToPNG());
  EXPECT_EQ(paints, 1);

  // An edit first draws the rest; a whole replacement or a new size drops the drawing.
  auto edited = Texture2D::Painted(2, 1, [](int, int) { return Color(1, 0, 0, 1); });
  // The painting has to run before the edit is stored. Otherwise pixel 0 would lack its red, or a
  // later painting would cover the blue.
  edited->SetPixel32(1, 0, Color32(0, 0, 255, 255));
  EXPECT_EQ(edited->GetPixels32(), (std::vector<Color32>{Color32(255, 0, 0, 255), Color32(0, 0, 255, 255)}));
  int never = 0;
  // The comma operator counts the call and then yields the colour. Both textures below share this
  // counter, which must stay at 0.
  auto replaced = Texture2D::Painted(2, 1, [&never](int, int) { return ++never, Color(1, 1, 1, 1); });
  replaced->SetPixels32({Color32(1, 2, 3, 4), Color32(5, 6, 7, 8)});
  EXPECT_EQ(replaced->GetPixel32(0, 0), Color32(1, 2, 3, 4));
  auto resized = Texture2D::Painted(2, 1, [&never](int, int) { return ++never, Color(1, 1, 1, 1); });
  // The new size discards the pending painter and leaves transparent black, not the painter's
  // white.
  ASSERT_TRUE(resized->Reinitialize(1, 1));
  EXPECT_EQ(resized->GetPixel32(0, 0), Color32(0, 0, 0, 0));
  EXPECT_EQ(never, 0);
}

TEST(SpriteTest, SubRectSpriteSharesTextureAndPlacesPivot) {
  auto tex = std::make_shared<Texture2D>(300, 200);
  tex->name = "sheet";
  // Second of three cells, pivot bottom centre, 100 px per unit.
  auto s = Sprite::Create(tex, Rect(100, 0, 100, 200), Vector2(0.5f, 0.0f), 100.0f);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->texture().get(), tex.get());
  EXPECT_EQ(s->rect(), Rect(100, 0, 100, 200));
  // The pivot is in pixels from the rectangle's own corner, not the texture's: 0.5 * 100 = 50, not
  // 150.
  EXPECT_FLOAT_EQ(s->pivot().x, 50.0f);
  EXPECT_FLOAT_EQ(s->pivot().y, 0.0f);
  // Bounds are in units around the pivot: 100 x 200 pixels at 100 per unit give 1 x 2, and x
  // starts at -50 / 100 = -0.5.
  Bounds b = s->bounds();
  EXPECT_FLOAT_EQ(b.size().x, 1.0f);
  EXPECT_FLOAT_EQ(b.size().y, 2.0f);
  EXPECT_FLOAT_EQ(b.min().x, -0.5f);
  EXPECT_FLOAT_EQ(b.min().y, 0.0f);
  EXPECT_FLOAT_EQ(b.max().y, 2.0f);
  // The sprite reports no texture once it is marked destroyed, even though the shared pointer here
  // still keeps the object alive.
  tex->MarkDestroyed();
  EXPECT_TRUE(s->texture() == nullptr);
}

TEST(SpriteTest, CreateRefusesMissingTextureAndOutOfRangeRects) {
  auto tex = std::make_shared<Texture2D>(64, 64);
  LogCapture log;
  EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {}), nullptr);
  // 32 + 33 = 65 passes the 64-pixel edge by one.
  EXPECT_EQ(Sprite::Create(tex, Rect(32, 0, 33, 64), {}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect(-1, 0, 10, 10), {}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 0, 10), {}), nullptr);
  EXPECT_EQ(Sprite::Create(tex, Rect(0, 0, 8, 8), {}, 0.0f), nullptr);
  // Each of the five refusals logs exactly one error: no texture, too far right, negative start,
  // zero width and zero pixels per unit.
  EXPECT_EQ(log.Count(LogLevel::Error), 5u);
  EXPECT_NE(Sprite::Create(tex, Rect(0, 0, 64, 64), {0.5f, 0.5f}), nullptr);
}

TEST(ImageResourcesTest, ResourcesLoadPngAsTextureAndSprite) {
  engine::testutil::TempDir dir;
  Application::set_streamingAssetsPath(dir.path());
  std::filesystem::create_directories(dir / "icons");
  Texture2D src(4, 2);
  src.SetPixel32(3, 1, Color32(5, 6, 7, 8));
  ASSERT_TRUE(File::WriteAllBytes(dir / "icons/star.png", src.EncodeToPNG()));
  ASSERT_TRUE(File::WriteAllText(dir / "icons/broken.png", "not a png"));
  Resources::ResetForTests();
  RegisterImageLoaders();

  // The path has no extension, and the name is its last part only.
  auto tex = Resources::Load<Texture2D>("icons/star");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->name, "star");
  EXPECT_EQ(tex->GetPixel32(3, 1), Color32(5, 6, 7, 8));
  // The same PNG also loads as a sprite that covers the whole picture, with its pivot in the
  // centre: 4 / 2 = 2 pixels.
  auto sprite = Resources::Load<Sprite>("icons/star");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 2));
  EXPECT_FLOAT_EQ(sprite->pivot().x, 2.0f);
  LogCapture log;
  EXPECT_EQ(Resources::Load<Texture2D>("icons/broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadImage"));

  Resources::ResetForTests();
  Application::ResetForTests();
}

TEST(Texture2DTest, JpegRoundTripKeepsColoursNearlyAndDropsAlpha) {
  // Top half red, bottom half blue, half transparent: 16x16 blocks survive
  // JPEG's 8x8 blocks almost exactly.
  Texture2D src(16, 16);
  // Rows with y of 8 and above are the upper half, so red is on top. The samples at y = 12 and y =
  // 3 below lie well inside their halves.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) src.SetPixel32(x, y, y >= 8 ? Color32(250, 10, 10, 128) : Color32(10, 10, 250, 128));
  auto jpg = src.EncodeToJPG(90);
  ASSERT_FALSE(jpg.empty());
  // 0xFF 0xD8 is the start-of-image marker of a JPEG.
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(jpg));
  EXPECT_EQ(back.width(), 16);
  EXPECT_EQ(back.height(), 16);
  Color32 top = back.GetPixel32(4, 12), bottom = back.GetPixel32(4, 3);
  EXPECT_GT(top.r, 230);
  EXPECT_LT(top.b, 30);
  EXPECT_GT(bottom.b, 230);
  EXPECT_LT(bottom.r, 30);
  // JPEG stores no alpha, so the 128 written above comes back as opaque.
  EXPECT_EQ(top.a, 255);
  EXPECT_LT(src.EncodeToJPG(10).size(), src.EncodeToJPG(100).size());

  // Cut inside the scan data of a bigger picture: libjpeg alone would fill
  // the rest with grey and call it a success.
  Texture2D big(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) big.SetPixel32(x, y, Color32(x * 2, y * 2, 7));
  auto bigJpg = big.EncodeToJPG();
  auto truncated = std::vector<uint8_t>(bigJpg.begin(), bigJpg.begin() + bigJpg.size() * 2 / 3);
  // The APP0 length of 16 counts its own two bytes and so promises 14 more, but only 6 follow.
  auto junkBody = std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01};
  for (const auto& bad : {truncated, junkBody}) {
    LogCapture log;
    Texture2D tex(2, 2);
    EXPECT_FALSE(tex.LoadImage(bad));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadImage"));
    EXPECT_EQ(tex.width(), 2);
  }
}

namespace {
// The reflected CRC-32 that PNG chunks use, one bit at a time. 0u - (crc & 1u) is all ones when
// the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Overwrites bytes in place, most significant first: 8000 (0x1F40) in two bytes becomes 0x1F,
// 0x40. The buffer must already reach at + bytes.
void PutBig(std::vector<uint8_t>& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * (bytes - 1 - i)));
}

// A small real picture whose header claims another size.
std::vector<uint8_t> JpegClaiming(uint32_t w, uint32_t h) {
  auto bytes = Texture2D(16, 16).EncodeToJPG();
  // The bound keeps the last byte written, i + 8, inside the buffer.
  for (size_t i = 0; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // start of frame: height, then width
      // After the two marker bytes come a two-byte length and one precision byte, which puts the
      // height at +5 and the width at +7. JPEG has no checksum to renew.
      PutBig(bytes, i + 5, h, 2);
      PutBig(bytes, i + 7, w, 2);
      break;
    }
  }
  return bytes;
}

std::vector<uint8_t> PngClaiming(uint32_t w, uint32_t h) {
  auto bytes = Texture2D(4, 4).EncodeToPNG();
  PutBig(bytes, 16, w, 4);  // IHDR data starts after signature, length and type
  PutBig(bytes, 20, h, 4);
  // The CRC covers the 4 type bytes from 12 and the 13 data bytes from 16, 17 in all, and is
  // stored at 29. With the old value the decoder could refuse the checksum instead of the size.
  PutBig(bytes, 29, Crc32(&bytes[12], 17), 4);
  return bytes;
}
}  // namespace

TEST(ImageCodecTest, ForgedSizesAreRefusedFromTheHeaderAndCutDataNeverDecodes) {
  Texture2D big(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) big.SetPixel32(x, y, Color32(x * 2, y * 2, 7));
  auto cutWithEnd = big.EncodeToJPG();
  cutWithEnd.resize(cutWithEnd.size() / 2);
  cutWithEnd.insert(cutWithEnd.end(), {0xFF, 0xD9});  // a well-formed end after half the data

  // The 9000 x 8 rows hold just 72,000 pixels, so they are refused for one long side and not for
  // their area. 4096 x 4096 passes the size check and must fail for lack of data.
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
    const char* error;  // what the decoder says
  } cases[] = {
      {"jpeg 8000 x 8000", JpegClaiming(8000, 8000), "too large"},
      {"jpeg 9000 x 8", JpegClaiming(9000, 8), "too large"},
      {"jpeg at the limit, no data for it", JpegClaiming(4096, 4096), "truncated"},
      {"jpeg cut, then an end marker", cutWithEnd, "truncated"},
      {"png 8000 x 8000", PngClaiming(8000, 8000), "too large"},
      {"png 9000 x 8", PngClaiming(9000, 8), "too large"},
      {"png at the limit, no data for it", PngClaiming(4096, 4096), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string error;
    auto img = JpegCodec::IsJpeg(c.bytes.data(), c.bytes.size())
                   ? JpegCodec::Decode(c.bytes.data(), c.bytes.size(), &error)
                   : PngCodec::Decode(c.bytes.data(), c.bytes.size(), &error);
    EXPECT_FALSE(img.has_value());
    EXPECT_FALSE(error.empty());
    // An empty expected text means that the wording is open, as long as it does not blame the
    // size.
    if (*c.error) EXPECT_NE(error.find(c.error), std::string::npos) << error;
    else EXPECT_EQ(error.find("too large"), std::string::npos) << error;
    LogCapture log;
    Texture2D tex(2, 2);
    // The same bytes through the texture must fail too and leave its size alone.
    EXPECT_FALSE(tex.LoadImage(c.bytes));
    EXPECT_EQ(tex.width(), 2);
  }
  // The whole picture still decodes.
  std::string error;
  auto whole = big.EncodeToJPG();
  EXPECT_TRUE(JpegCodec::Decode(whole.data(), whole.size(), &error)) << error;
}
