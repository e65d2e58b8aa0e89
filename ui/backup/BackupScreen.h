#pragma once
// Builds the backup screen of the hub: the install's backup id with its
// copy and upload buttons, and the restore form over it.
#include <functional>

#include "engine/objects/GameObject.h"

namespace game {

struct BackupScreen {
  static constexpr const char* kName = "Backup";
  // Under `area`, stretched over it, inactive; `onBack` closes it.
  static engine::GameObject* Build(engine::Transform* area, std::function<void()> onBack);
  // Opens the built screen (shows the id).
  static void Show(engine::GameObject* screen);
};

}  // namespace game
