#pragma once
// The game's switchable diagnostic log: "[DEBUG] " + message to the engine's
// log, only while the debug-mode switch is on. With the switch off a call
// costs one flag read: the message is not even turned into text.
#include <cstddef>
#include <string>

#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace game {

class DebugLogger {
 public:
  // For a message whose own making costs: build it only when this is on.
  static bool IsOn() { return PlayerDataStore::ThisRun().debugMode; }
  template <class M>
  static void LogInfo(const M& message) {
    if (PlayerDataStore::ThisRun().debugMode) engine::Debug::Log(Line(message));
  }
  template <class M>
  static void LogWarning(const M& message) {
    if (PlayerDataStore::ThisRun().debugMode) engine::Debug::LogWarning(Line(message));
  }
  template <class M>
  static void LogError(const M& message) {
    if (PlayerDataStore::ThisRun().debugMode) engine::Debug::LogError(Line(message));
  }

 private:
  template <class M>
  static std::string Line(const M& message) {
    return "[DEBUG] " + engine::Format("{0}", message);
  }
  static std::string Line(std::nullptr_t) { return "[DEBUG] "; }
};

}  // namespace game
