// Skeleton and skeleton atlas files of skeletal stage characters (mods and
// downloads). Each text is read as both kinds of file; a skeleton that reads
// keeps its bones' parents before them and its slots on bones, and poses at
// any time. Then the shipped skeletal character is built with the text as its
// skeleton and as its atlas, and a few frames of its animator run.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "content/characters/SkeletonCharacterReader.h"
#include "content/delivery/StageAssetHold.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Skeleton.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/time/EngineLoop.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

namespace {

constexpr const char* kInput = "fuzz/input";

std::string gCharacter;  // the shipped skeletal character's description

void Pose(const engine::SkeletonData& data) {
  for (size_t i = 0; i < data.bones.size(); ++i) RB_FUZZ_CHECK(data.bones[i].parent < static_cast<int>(i));
  for (const auto& s : data.slots) RB_FUZZ_CHECK(s.bone >= 0 && static_cast<size_t>(s.bone) < data.bones.size());
  engine::Skeleton skeleton(std::make_shared<engine::SkeletonData>(data));
  for (const auto& animation : data.animations) {
    for (float t : {-1.0f, 0.0f, animation.duration * 0.5f, animation.duration, 1e9f}) {
      skeleton.SetToSetupPose();
      skeleton.Apply(animation, t);
      skeleton.UpdateWorldTransform();
      engine::Vector2 quad[4];
      for (size_t s = 0; s < data.slots.size(); ++s) (void)skeleton.SlotQuad(static_cast<int>(s), quad);
    }
  }
}

// The shipped character with one of its files (a quoted name) swapped for
// the input.
void Build(const std::string& field, const std::string& shipped) {
  std::string text = gCharacter;
  const size_t at = text.find(shipped);
  RB_FUZZ_CHECK(at != std::string::npos);
  text.replace(at, shipped.size(), std::string("\"") + kInput + "\"");
  auto doc = engine::Json::Parse(text);
  RB_FUZZ_CHECK(doc && (*doc)[field].Value() == kInput);
  engine::GameObject* object = engine::GameObject::Create("fuzz-skeleton");
  auto* hold = object->AddComponent<game::StageAssetHold>();
  if (!game::SkeletonCharacterReader::Fill(*object, *doc, "characters/fuzz/fuzz.json", *hold)) return;
  auto* animator = object->GetComponent<engine::Animator>();
  RB_FUZZ_CHECK(animator != nullptr);
  engine::EngineLoop::RunFrames(2);
  for (const char* trigger : {"Sing0", "Hey", "Idle"}) {
    animator->SetTrigger(trigger);
    engine::EngineLoop::RunFrames(2);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  auto text = engine::File::ReadAllText(fuzz::ShippedAssets() + "/characters/reed/reed.json");
  if (!text) fuzz::Fail("the shipped skeletal character is missing");
  gCharacter = *text;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  std::string error;
  const auto skeleton = engine::SkeletonData::Parse(text, &error);
  if (skeleton) {
    Pose(*skeleton);
  } else {
    RB_FUZZ_CHECK(!error.empty());
  }
  error.clear();
  const auto atlas = engine::SkeletonAtlas::Parse(text, &error);
  if (atlas) {
    for (const auto& r : atlas->regions) RB_FUZZ_CHECK(!r.name.empty() && r.rect.width >= 0 && r.rect.height >= 0);
  } else {
    RB_FUZZ_CHECK(!error.empty());
  }
  // The character reader parses the same way; a text that reads as neither
  // kind stops it at once.
  if (!skeleton && !atlas) return 0;
  engine::Resources::RegisterProvider<engine::TextAsset>(
      [text](const std::string& path) -> std::shared_ptr<engine::TextAsset> {
        if (path != kInput) return nullptr;
        auto asset = std::make_shared<engine::TextAsset>();
        asset->name = "input";
        asset->text = text;
        return asset;
      });
  if (skeleton) Build("skeleton", "\"characters/reed/reed_skeleton\"");
  if (atlas) Build("atlas", "\"characters/reed/reed_atlas\"");
  return 0;
}
