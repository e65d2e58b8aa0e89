#pragma once
// Whether this build opens the testers' tools (their buttons, console
// commands and the debug-mode switch): a debug build's do, a release
// build's stay closed. A test of those tools sets it for itself in any build.
#include "base/config/GameConfig.h"

namespace game {

struct DebugBuild {
  static inline int toolsEnabled = GameConfigDefaults::kDebugModeEnable;
};

}  // namespace game
