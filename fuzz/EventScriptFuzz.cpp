// Chart event scripts from downloads and mods, read as text and never run:
// the step rewrite and both passes give events or an EventScriptError.
#include <cstdint>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "progression/events/LuaEventConverter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  try {
    const std::string beats = game::LuaEventConverter::ConvertStepConditionsToBeats(text);
    for (const auto& e : game::LuaEventConverter::ExtractStepEvents(beats)) RB_FUZZ_CHECK(e.curBeat == -1);
    for (const auto& e : game::LuaEventConverter::ExtractEvents(beats, true)) RB_FUZZ_CHECK(e.id == -1);
  } catch (const game::EventScriptError&) {
  }
  try {
    RB_FUZZ_CHECK(game::LuaEventConverter::ParseEventLine(text, {1}, {2}).size() % 2 == 0);
  } catch (const game::EventScriptError&) {
  }
  return 0;
}
