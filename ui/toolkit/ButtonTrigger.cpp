/*
 * Polls one key every frame and fires the listed triggers when it goes down, passing over those
 * that are gone.
 */
#include "ui/toolkit/ButtonTrigger.h"

#include "engine/input/Input.h"
#include "engine/objects/RefRemap.h"

namespace game {
using namespace engine;

void ButtonTrigger::Update() {
  if (!Input::GetKeyDown(key)) return;
  for (auto& trigger : listTrigger)
    if (DoTrigger* t = trigger.get()) t->Trigger();
}

void ButtonTrigger::RemapRefs(const RefRemap& remap) {
  Behaviour::RemapRefs(remap);
  for (auto& trigger : listTrigger) remap(trigger);
}

}  // namespace game
