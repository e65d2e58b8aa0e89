// Frame lists of sprite sheets from skins and mods, over the shipped sheet
// pictures: the sheet XML cut by KezSpriteConverter and the JSON frame list
// of an ImageAnimate. Each text is read as both. Every frame either kind
// gives lies on its sheet; an animation that reads plays its lists.
#include <memory>
#include <string>

#include "content/delivery/StageAssetHold.h"
#include "content/skins/ImageAnimate.h"
#include "content/skins/ImageAnimateReader.h"
#include "content/skins/KezSpriteConverter.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/time/EngineLoop.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

namespace {

// FrameList registers its provider under this path and hands the same path to the reader, so the
// two uses must stay equal.
constexpr const char* kInput = "fuzz/input";

// Holds a frame to a non-empty area wholly inside the sheet. Touching the far edge is allowed: on
// a sheet 256 wide, x 200 with width 56 passes, width 57 fails.
void OnSheet(const std::shared_ptr<engine::Sprite>& sprite, const engine::Texture2D& sheet) {
  RB_FUZZ_CHECK(sprite != nullptr);
  const engine::Rect r = sprite->rect();
  RB_FUZZ_CHECK(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0);
  RB_FUZZ_CHECK(r.x + r.width <= static_cast<float>(sheet.width()) &&
                r.y + r.height <= static_cast<float>(sheet.height()));
}

void SheetXml(const std::string& text) {
  auto sheet = engine::Resources::Load<engine::Texture2D>("skins/confetti/confetti_sheet");
  RB_FUZZ_CHECK(sheet != nullptr);
  // SpriteSheetError is the one accepted way to refuse a text; an exception of another type leaves
  // this function uncaught.
  try {
    for (const auto& sprite : game::KezSpriteConverter::Convert(sheet, text)) OnSheet(sprite, *sheet);
  } catch (const game::SpriteSheetError&) {
  }
}

void FrameList(const std::string& text) {
  // The lambda holds its own copy of the text, so it stays valid after this function returns.
  engine::Resources::RegisterProvider<engine::TextAsset>(
      [text](const std::string& path) -> std::shared_ptr<engine::TextAsset> {
        if (path != kInput) return nullptr;
        auto asset = std::make_shared<engine::TextAsset>();
        asset->name = "input";
        asset->text = text;
        return asset;
      });
  engine::GameObject* object = engine::GameObject::Create("fuzz-frames");
  auto* hold = object->AddComponent<game::StageAssetHold>();
  auto* animate = object->AddComponent<game::ImageAnimate>();
  animate->spriteDrawer = object->AddComponent<engine::SpriteRenderer>();
  // A refused list ends here, so the checks and playback below run only on an animation that was
  // filled.
  if (!game::ImageAnimateReader::Fill(*animate, kInput, *hold)) return;
  for (const auto& sprite : animate->spriteList) OnSheet(sprite, *sprite->sharedTexture());
  for (const auto& list : animate->dataList)
    for (const auto& sprite : list.spriteList) OnSheet(sprite, *sprite->sharedTexture());
  animate->Play();
  engine::EngineLoop::RunFrames(3);
  // Each list starts while the previous one is still playing, which also covers switching between
  // lists.
  for (const auto& list : animate->dataList) {
    animate->Play(list.name);
    engine::EngineLoop::RunFrames(2);
  }
  animate->Stop();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  // SheetXml insists that the shipped sheet loads, so the picture loader has to be registered
  // before the first input.
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  // A refusal is caught inside SheetXml, so text that is no sheet XML still reaches FrameList.
  SheetXml(text);
  FrameList(text);
  return 0;
}
