#pragma once
// What a custom resource load hands back: its steps are waits, and once a
// value carrying the loaded object (a template the play copies).
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

struct LoadedObjectResult {
  engine::Ref<engine::GameObject> object;
};

using ResourceLoad = engine::Generator<LoadedObjectResult>;

}  // namespace game
