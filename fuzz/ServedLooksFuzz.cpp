// The looks the content host serves in archives: "health-bar" and
// "touch-effect" templates. A text either builds its look (the bar's
// HealthBar, the effect's TouchEffect on the root) or is refused with a
// reason and leaves the root without them.
#include <nlohmann/json.hpp>

#include "core/play/scene/BuiltInHealthBars.h"
#include "core/play/scene/ServedTouchEffects.h"
#include "core/scoring/HealthBar.h"
#include "core/taps/TouchEffect.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto doc = engine::Json::ParseDocument(fuzz::Text(data, size));
  if (!doc) return 0;
  {
    engine::GameObject* root = engine::GameObject::CreateUI("bar");
    std::string why;
    const bool built = game::BuiltInHealthBars::BuildServed(*root, *doc, why);
    RB_FUZZ_CHECK(built == (root->GetComponent<game::HealthBar>() != nullptr));
    RB_FUZZ_CHECK(built || !why.empty());
    engine::Object::DestroyImmediate(root);
  }
  {
    engine::GameObject* root = engine::GameObject::Create("effect");
    std::string why;
    const bool built = game::ServedTouchEffects::Build(*root, *doc, why);
    RB_FUZZ_CHECK(built == (root->GetComponent<game::TouchEffect>() != nullptr));
    RB_FUZZ_CHECK(built || !why.empty());
    engine::Object::DestroyImmediate(root);
  }
  return 0;
}
