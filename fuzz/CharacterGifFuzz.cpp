// Descriptions of user-made GIF characters ("characters/gif/<id>.json" in
// the data folder, shared by players). A text gives a description or none;
// a description saved and read back reads the same, and a GIF character
// built from it loads and takes its poses and beats. Nothing downloads:
// its addresses are turned into ones that are not web addresses first, which
// the loader refuses as it does any such address.
#include <memory>
#include <string>

#include "content/characters/CharacterGif.h"
#include "content/characters/CharacterGifData.h"
#include "engine/objects/Instantiate.h"
#include "engine/time/EngineLoop.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto description = game::CharacterGifData::FromJson(fuzz::Text(data, size));
  if (!description) return 0;
  const std::string saved = description->ToJson();
  auto back = game::CharacterGifData::FromJson(saved);
  RB_FUZZ_CHECK(back && back->ToJson() == saved);
  if (description->Save()) {
    auto stored = game::CharacterGifData::LoadSavedGifData(description->id);
    RB_FUZZ_CHECK(stored && stored->ToJson() == saved);
  }
  (void)description->FootPosition();
  (void)description->isPartnerOnly();

  for (auto& animation : description->animations)
    if (!animation.url.empty()) animation.url = "fuzz:" + animation.url;
  for (std::string* icon : {&description->health_icon_url, &description->health_icon_die_url})
    if (!icon->empty()) *icon = "fuzz:" + *icon;
  engine::GameObject* shown = engine::Instantiate(game::CharacterGif::TemplateFor(description));
  RB_FUZZ_CHECK(shown != nullptr);
  shown->SetActive(true);
  auto* gif = shown->GetComponent<game::CharacterGif>();
  RB_FUZZ_CHECK(gif != nullptr);
  gif->StartCoroutine(gif->LoadCharacterResource());
  engine::EngineLoop::RunFrames(3);
  for (int d = 0; d < 4; ++d) {
    gif->Sing(d);
    gif->SingLongStart(d);
    gif->SingLongEnd(d);
    gif->MissNote(d);
  }
  for (float bpm : {0.0f, 100.0f, 1e9f}) {
    gif->Idle(static_cast<int>(bpm > 1e6f ? 1000000 : bpm));
    gif->UpdateAnimationSpeeds(bpm);
  }
  engine::EngineLoop::RunFrames(2);
  return 0;
}
