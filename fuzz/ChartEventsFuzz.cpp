// The chart's event texts a stage names (section notes as events, and the
// timed event list) from downloads and mods. A text gives events or is
// refused with a logged error; the events it gives step through a play's
// clock and are marked done without fault.
#include <memory>

#include "engine/objects/GameObject.h"
#include "engine/resources/TextAsset.h"
#include "fuzz/FuzzEngine.h"
#include "progression/events/DataEventHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto text = std::make_shared<engine::TextAsset>();
  text->name = "fuzz-events";
  text->text = fuzz::Text(data, size);
  for (bool convert : {false, true}) {
    auto* handler = engine::GameObject::Create("events")->AddComponent<game::DataEventHandler>();
    handler->isConvertEventV1ToV2 = convert;
    handler->listBPMChanged.emplace_back(0.0f, 0.0f, 120, 120);
    handler->SetData(text);
    handler->ExportNoteEventDataFromJson();
    for (float t : {0.0f, 1.0f, 60.0f, 1e9f}) handler->SkipEventToTime(t);
    (void)handler->GetNextEvent();
    (void)handler->GetTimeByCurStep(16);
    (void)handler->GetTimeByCurBeat(4);
  }
  return 0;
}
