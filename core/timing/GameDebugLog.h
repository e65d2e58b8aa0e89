#pragma once
// The game's debug log lines ("[DEBUG] " + text), written only while debug
// logging is on. The play's debug switch sets `enabled`.
#include <string>

#include "engine/log/Debug.h"

namespace game {

struct GameDebugLog {
  static inline bool enabled = false;
  static void Log(const std::string& text) {
    if (enabled) engine::Debug::Log("[DEBUG] " + text);
  }
};

}  // namespace game
