// Chart event scripts from downloads and mods, read as text: the step
// rewrite and both passes give events or an EventScriptError.
#include <cstdint>
#include <string>

#include "progression/events/LuaEventConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::string beats = game::LuaEventConverter::ConvertStepConditionsToBeats(text);
    (void)game::LuaEventConverter::ExtractStepEvents(beats);
    (void)game::LuaEventConverter::ExtractEvents(beats, true);
  } catch (const game::EventScriptError&) {
  }
  // Single lines through the call reader too.
  try {
    (void)game::LuaEventConverter::ParseEventLine(text, {1}, {2});
  } catch (const game::EventScriptError&) {
  }
  return 0;
}
