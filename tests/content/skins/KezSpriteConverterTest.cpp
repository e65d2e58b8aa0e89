// Cutting a sheet by its frame XML: where each frame is cut from, frames
// that share a whole-pixel start, frames off the sheet, and XML that does
// not read; the scene preview shows each frame in turn.
#include "content/skins/KezSpriteConverter.h"

#include <gtest/gtest.h>

#include "engine/image/ImageResources.h"
#include "engine/resources/Resources.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

std::string Sheet(const std::string& frames) {
  return "<TextureAtlas imagePath=\"s.png\"><group>" + frames + "</group></TextureAtlas>";
}

TEST(KezSpriteConverterTest, FramesAreCutFromTheTopAndSharedStartsOnce) {
  auto tex = std::make_shared<Texture2D>(256, 512);
  auto frames =
      KezSpriteConverter::Convert(tex, Sheet(R"(<SubTexture name="a" x="10.7" y="3.2" width="20" height="30"/>)"
                                             R"(<SubTexture name="b" x="10.2" y="3.9" width="5" height="5"/>)"
                                             R"(<SubTexture name="c" x="120.5" y="0" width="100" height="100"/>)"
                                             R"(<SubTexture name="d" x="240" y="0" width="100" height="10"/>)"
                                             R"(<SubTexture name="e"/>)"));
  // b shares 10-3 with a; d runs off the sheet; e, with no size, cuts nothing.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0]->name, "a");
  EXPECT_FLOAT_EQ(frames[0]->rect().x, 10.7f);
  EXPECT_FLOAT_EQ(frames[0]->rect().y, 512 - 3.2f - 30);
  EXPECT_EQ(frames[1]->name, "c");
  EXPECT_FLOAT_EQ(frames[1]->rect().y, 412);  // y 0, height 100 on a sheet 512 high
  EXPECT_FLOAT_EQ(frames[1]->pivot().x, 50);  // bottom centre
  EXPECT_FLOAT_EQ(frames[1]->pivot().y, 0);
  EXPECT_FLOAT_EQ(frames[1]->pixelsPerUnit(), 100);

  EXPECT_TRUE(KezSpriteConverter::Convert(tex, "<TextureAtlas/>").empty());
}

TEST(KezSpriteConverterTest, BadXmlOrANonNumberFailsWholly) {
  auto tex = std::make_shared<Texture2D>(64, 64);
  for (const char* xml : {"<TextureAtlas><SubTexture x=\"1\">", "not xml at all <",
                          "<a><SubTexture x=\"1\" y=\"0\" width=\"4\" height=\"4\"/><SubTexture x=\"ten\"/></a>"}) {
    SCOPED_TRACE(xml);
    EXPECT_THROW(KezSpriteConverter::Convert(tex, xml), SpriteSheetError);
  }
}

class SheetPreviewTest : public EngineTest {};

TEST_F(SheetPreviewTest, TheShippedSheetPlaysItsFramesOneAfterAnother) {
  Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
  RegisterImageLoaders();
  GameObject* go = Create("Preview");
  auto* preview = go->AddComponent<KezSpriteConverter>();
  preview->spriteRenderer = go->AddComponent<SpriteRenderer>();
  preview->texture = Resources::Load<Texture2D>("skins/confetti/confetti_sheet");
  preview->textAsset = Resources::Load<TextAsset>("skins/confetti/confetti");
  ASSERT_TRUE(preview->texture && preview->textAsset);
  preview->animTime = 0.25f;
  SetFrameStep(0.25);
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    RunFrame();
    shown.push_back(preview->spriteRenderer->sprite ? preview->spriteRenderer->sprite->name : "");
  }
  // Five frames in the file, the last a copy of the fourth a fraction off.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"burst0000", "burst0001", "burst0002", "burst0003", "burst0003", "burst0003"}));
}

}  // namespace
}  // namespace game
