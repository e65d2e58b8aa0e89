// Atlas animation files and their sprite maps from stage mods and
// downloads. Each text is read as both kinds of file, then played by an
// atlas player over the shipped pal animation (the text as the animation with
// the shipped sprite map, and as the sprite map of the shipped animation). A
// player initialises or reports one error; an initialised one steps through
// its frames and labels.
#include <memory>
#include <string>

#include "core/stage_animation/AtlasFileReader.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

namespace {

std::shared_ptr<engine::TextAsset> Text(const std::string& name, std::string text) {
  auto asset = std::make_shared<engine::TextAsset>();
  asset->name = name;
  asset->text = std::move(text);
  return asset;
}

void Play(std::shared_ptr<engine::TextAsset> animation, std::shared_ptr<engine::TextAsset> spriteMap) {
  auto sprites = engine::Resources::LoadAll<engine::Sprite>("atlas/pal-cheer/sprites");
  auto* player = engine::GameObject::Create("pal-cheer")->AddComponent<game::MainAnimation>();
  if (!player->Init(std::move(animation), std::move(spriteMap), nullptr, std::move(sprites))) {
    RB_FUZZ_CHECK(!player->isInitialised() && !player->initError().empty());
    return;
  }
  for (float t : {0.0f, 0.5f, 3.0f}) player->UpdateTimeline(t);
  for (const auto& [label, frame] : player->FrameLabelDICT) player->PlayAnimation(label);
  player->UpdateTimeline(1.0f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  (void)game::AtlasFileReader::ReadAnimation(text);
  (void)game::AtlasFileReader::ReadSpriteMap(text);
  auto shippedAnimation = engine::Resources::Load<engine::TextAsset>("atlas/pal-cheer/pal-cheer-short");
  auto shippedMap = engine::Resources::Load<engine::TextAsset>("atlas/pal-cheer/pal-cheer-spritemap");
  RB_FUZZ_CHECK(shippedAnimation && shippedMap);
  Play(Text("fuzz-animation", text), shippedMap);
  Play(shippedAnimation, Text("fuzz-spritemap", text));
  return 0;
}
