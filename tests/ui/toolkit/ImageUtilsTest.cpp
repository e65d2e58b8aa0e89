/*
 * Checks the picture helpers from pure arithmetic up to files: crop and anchor rectangles first,
 * then the pixels cut by them, then saving, loading and deleting under the data folder. Most pixel
 * checks use a gradient whose colours are coordinates, so one sample tells which source column and
 * row it came from. Loading through the web loader is a coroutine that answers by callback, so
 * that test runs frames until it is called.
 */
#include "ui/toolkit/ImageUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/files/File.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using Anchor = ImageUtils::ImageAnchor;

class ImageUtilsTest : public EngineTest {
 protected:
  // Frames until done; the web loader reads on its worker in real time.
  static bool RunFramesUntil(const std::function<bool()>& done) {
    // Bounded, so a callback that never comes fails the test instead of hanging it.
    for (int i = 0; i < 10000; ++i) {
      RunFrame();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Each pixel carries its own coordinates, so a cut shows where it came from.
  static std::shared_ptr<Texture2D> Gradient(int w, int h) {
    auto t = std::make_shared<Texture2D>(w, h);
    // Red holds the column and green the row, each in one byte, so values wrap from 256 on: column
    // 300 would read as 44. Sampled positions have to stay below that.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        t->SetPixel32(x, y, Color32(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255));
    return t;
  }
  std::string InData(const std::string& name) const { return dataDir() + "/" + name; }
  // Looks at the leading signature bytes, not the name, because the tests save JPEG data under
  // names such as b.PNG. A missing file gives false.
  static bool IsPng(const std::string& path) {
    auto bytes = File::ReadAllBytes(path);
    return bytes && bytes->size() > 4 && (*bytes)[0] == 0x89 && (*bytes)[1] == 'P';
  }
  static bool IsJpeg(const std::string& path) {
    auto bytes = File::ReadAllBytes(path);
    return bytes && bytes->size() > 2 && (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
  }
};

TEST_F(ImageUtilsTest, CropToAspectIsCentredOnTheLongAxisWithHalvesToEven) {
  struct Case {
    int sw, sh, tw, th;
    ImageUtils::Crop crop;
  };
  // The source is cut to the target's aspect and the rest is split evenly, with halves going to
  // the even number. For 301x200 to a square, 101 / 2 = 50.5 gives x = 50. For 300x99 to 3:2, the
  // width 148.5 becomes 148 and x = 76, while 300x101 has 151.5, which becomes 152, and x = 74. An
  // equal aspect keeps the whole source.
  const Case cases[] = {
      {300, 200, 256, 256, {50, 0, 200, 200}}, {200, 300, 256, 256, {0, 50, 200, 200}},
      {301, 200, 256, 256, {50, 0, 200, 200}}, {300, 99, 300, 200, {76, 0, 148, 99}},
      {300, 101, 300, 200, {74, 0, 152, 101}}, {300, 200, 600, 400, {0, 0, 300, 200}},
  };
  for (const auto& c : cases) {
    auto got = ImageUtils::CropFor(c.sw, c.sh, c.tw, c.th);
    EXPECT_EQ(got.x, c.crop.x) << c.sw << "x" << c.sh;
    EXPECT_EQ(got.y, c.crop.y) << c.sw << "x" << c.sh;
    EXPECT_EQ(got.width, c.crop.width) << c.sw << "x" << c.sh;
    EXPECT_EQ(got.height, c.crop.height) << c.sw << "x" << c.sh;
  }
  auto source = Gradient(300, 200);
  auto out = ImageUtils::CropAndScaleTexture(*source, 256, 256);
  EXPECT_EQ(out->width(), 256);
  EXPECT_EQ(out->height(), 256);
  // The left edge of the result comes from column 50 of the source.
  EXPECT_NEAR(out->GetPixel32(0, 128).r, 50, 1);
  // The crop is 200 wide from column 50, so its last column is 50 + 200 - 1 = 249.
  EXPECT_NEAR(out->GetPixel32(255, 128).r, 249, 1);
  EXPECT_THROW(ImageUtils::ScaleTexture(*source, 0, 10), std::invalid_argument);
}

TEST_F(ImageUtilsTest, AnchoredCutsHalveEachSideOnItsOwn) {
  struct Case {
    Anchor anchor;
    int x, y;
  };
  // Origins for a 31x31 cut from 100x80, counted from the bottom left, so TOP has the larger y.
  // Centring halves picture and cut separately in whole numbers: 100 / 2 - 31 / 2 = 50 - 15 = 35,
  // where halving the difference 69 would give 34. The far edges are 100 - 31 = 69 and 80 - 31 =
  // 49. An unknown anchor value is centred.
  const Case cases[] = {{Anchor::TOP, 35, 49},         {Anchor::CENTER, 35, 25},
                        {Anchor::BOTTOM_RIGHT, 69, 0}, {Anchor::BOTTOM, 35, 0},
                        {Anchor::LEFT, 0, 25},         {Anchor::RIGHT, 69, 25},
                        {Anchor::TOP_LEFT, 0, 49},     {Anchor::TOP_RIGHT, 69, 49},
                        {Anchor::BOTTOM_LEFT, 0, 0},   {static_cast<Anchor>(42), 35, 25}};
  for (const auto& c : cases) {
    auto [x, y] = ImageUtils::GetAnchoredOrigin(100, 80, c.anchor, 31, 31);
    EXPECT_EQ(x, c.x) << static_cast<int>(c.anchor);
    EXPECT_EQ(y, c.y) << static_cast<int>(c.anchor);
  }
  auto source = Gradient(100, 80);
  auto cut = ImageUtils::Instance()->MakeCustomTexture(*source, Anchor::TOP, 31, 31);
  EXPECT_EQ(cut->GetPixel32(0, 0).r, 35);
  EXPECT_EQ(cut->GetPixel32(0, 0).g, 49);
  EXPECT_FALSE(cut->mipChain());
  auto sprite = ImageUtils::Instance()->MakeCustomSprite(source, Anchor::BOTTOM_RIGHT, 31, 31);
  EXPECT_EQ(sprite->rect().x, 69);
  // The sprite is a rectangle on the source texture itself, not a copy of the pixels, so it shares
  // the source's ownership.
  EXPECT_EQ(sprite->texture().get(), source.get());
  // Column 90 plus 31 reaches 121, past the width of 100. An explicit origin is rejected, not
  // clamped.
  EXPECT_THROW(ImageUtils::Instance()->MakeCustomTexture(*source, 90, 0, 31, 31), std::out_of_range);
}

TEST_F(ImageUtilsTest, SavedFilesPickTheirCodecByExactExtensionAndReadBack) {
  auto picture = Gradient(64, 48);
  // The extension is added after a dot and compared with case: just "png" in lower case selects
  // PNG. Anything else tried here, "PNG" and no extension included, is written as JPEG under the
  // name given.
  ImageUtils::SaveTextureToInternalPath(InData("a/b"), *picture, "PNG");
  EXPECT_TRUE(IsJpeg(InData("a/b.PNG")));
  ImageUtils::SaveTextureToInternalPath(InData("a/b"), *picture, "png");
  EXPECT_TRUE(IsPng(InData("a/b.png")));
  for (const char* name : {"c/one.jpeg", "c/two.jpg", "c/three.PNG", "c/four"}) {
    ImageUtils::SaveTextureToInternalPath(InData(name), *picture);
    EXPECT_TRUE(IsJpeg(InData(name))) << name;
  }
  ImageUtils::SaveTextureToInternalPath("avatars/me.png", *picture);  // relative: under the data folder
  EXPECT_TRUE(IsPng(InData("avatars/me.png")));

  // Passing the extension apart must lead to the same file as the full name used for saving.
  auto back = ImageUtils::LoadTextureFromInternalPath("avatars/me", "png");
  ASSERT_TRUE(back);
  // Compared exactly, since PNG keeps pixels unchanged. The samples further down allow 2, as JPEG
  // and scaling shift colours a little.
  EXPECT_EQ(back->GetPixel32(10, 20).r, 10);
  EXPECT_EQ(back->GetPixel32(10, 20).g, 20);
  auto sprite = ImageUtils::LoadSpriteFromInternalPath(InData("c/one.jpeg"));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().width, 64);
  EXPECT_EQ(sprite->rect().height, 48);
  // The pivot is in pixels: the middle of a width of 64.
  EXPECT_FLOAT_EQ(sprite->pivot().x, 32);

  // Pictures read back from PNG and JPEG files crop and cut as the avatar screens do.
  for (const char* name : {"avatars/me.png", "c/two.jpg"}) {
    auto stored = ImageUtils::LoadTextureFromInternalPath(name);
    ASSERT_TRUE(stored) << name;
    auto avatar = ImageUtils::CropAndScaleTexture(*stored, 32, 32);
    EXPECT_EQ(avatar->width(), 32) << name;
    EXPECT_NEAR(avatar->GetPixel32(0, 16).r, 8, 2) << name;  // the crop starts at column 8 of 64
    // The cut starts at column 64 - 16 = 48 and row 48 - 8 = 40, which the red and green samples
    // below read back.
    auto top = ImageUtils::Instance()->MakeCustomTexture(*stored, Anchor::TOP_RIGHT, 16, 8);
    EXPECT_NEAR(top->GetPixel32(0, 0).r, 48, 2) << name;
    EXPECT_NEAR(top->GetPixel32(0, 0).g, 40, 2) << name;
  }

  ImageUtils::DeleteTextureFromInternalPath(InData("a/b"), "png");
  EXPECT_FALSE(File::Exists(InData("a/b.png")));
  ImageUtils::DeleteTextureFromInternalPath(InData("a/b"), "png");  // already gone: no error
  // A missing file is accepted but a missing folder is not: nothing here has created "nowhere", so
  // the delete throws.
  EXPECT_THROW(ImageUtils::DeleteTextureFromInternalPath(InData("nowhere/x"), "png"), std::exception);
}

TEST_F(ImageUtilsTest, MissingEmptyBrokenAndOutsidePathsGiveNothing) {
  EXPECT_FALSE(ImageUtils::LoadTextureFromInternalPath(InData("missing.png")));
  File::WriteAllBytes(InData("empty.png"), Bytes{});
  EXPECT_FALSE(ImageUtils::LoadTextureFromInternalPath(InData("empty.png")));
  // Neither the name nor a non-zero size is enough: bytes that do not decode give a null sprite.
  File::WriteAllBytes(InData("text.png"), Bytes{'h', 'e', 'r', 'o'});
  EXPECT_FALSE(ImageUtils::LoadSpriteFromInternalPath(InData("text.png")));
  // Nothing is written or read outside the data folder.
  auto picture = Gradient(4, 4);
  ImageUtils::SaveTextureToInternalPath("../escaped.png", *picture);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dataDir()).parent_path() / "escaped.png"));
  // An absolute path outside the data folder gives null as well, without an exception.
  EXPECT_FALSE(ImageUtils::LoadTextureFromInternalPath("/etc/hostname"));
}

TEST_F(ImageUtilsTest, LocalPictureThroughTheWebLoader) {
  auto picture = Gradient(8, 6);
  ImageUtils::SaveTextureToInternalPath(InData("gallery/p.png"), *picture);
  GameObject* host = Create("Gallery");
  // The loading routine is static, so a component on an active object is needed to run it.
  auto* runner = host->AddComponent<ImageUtils>();
  std::shared_ptr<Texture2D> got;
  // Kept apart from the texture, because the callback also reports failure, with a null texture.
  // Waiting for a texture would never end in that case.
  bool called = false;
  runner->StartCoroutine(ImageUtils::LoadTextureFromPath(InData("gallery/p.png"), [&](std::shared_ptr<Texture2D> t) {
    called = true;
    got = std::move(t);
  }));
  ASSERT_TRUE(RunFramesUntil([&] { return called; }));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width(), 8);
  // The texture from the first load is kept on purpose: it can only be null at the end if the
  // second callback delivered null.
  called = false;
  runner->StartCoroutine(ImageUtils::LoadTextureFromPath("/etc/hostname", [&](std::shared_ptr<Texture2D> t) {
    called = true;
    got = std::move(t);
  }));
  ASSERT_TRUE(RunFramesUntil([&] { return called; }));
  EXPECT_FALSE(got);
}

}  // namespace
}  // namespace game
