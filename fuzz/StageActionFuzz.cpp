// The text arguments a stage map's event clips hand to the animation tool:
// parts, numbers, eases and coordinates, and the actions that read them
// without a play (the random pose of the tool's own object).
#include <string>

#include "engine/objects/GameObject.h"
#include "fuzz/FuzzEngine.h"
#include "ui/toolkit/ActionText.h"
#include "ui/toolkit/AnimationTool.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  const auto parts = game::ActionText::Parts(text);
  RB_FUZZ_CHECK(!parts.empty());
  for (size_t i = 0; i <= parts.size(); ++i) {
    (void)game::ActionText::Lenient(parts, i, 1);
    (void)game::ActionText::EaseAt(parts, i);
    if (i < parts.size()) {
      (void)game::ActionText::Strict(parts[i]);
      (void)game::ActionText::Coordinates(parts[i]);
    }
  }
  engine::GameObject* go = engine::GameObject::Create("tool");
  auto* tool = go->AddComponent<game::AnimationTool>();
  tool->RandomPosition(text);
  tool->RandomRotation(text);
  tool->SetCameraZoom(text);  // no play: nothing happens
  return 0;
}
