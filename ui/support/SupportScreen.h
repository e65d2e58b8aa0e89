#pragma once
// Builds the support screen: the community pages, the e-mail and feedback
// forms over it, and a way back.
#include <functional>

#include "engine/objects/GameObject.h"

namespace game {

struct SupportScreen {
  static constexpr const char* kName = "Support";
  // Under `area`, stretched over it; `onBack` closes it.
  static engine::GameObject* Build(engine::Transform* area, std::function<void()> onBack);
};

}  // namespace game
