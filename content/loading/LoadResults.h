#pragma once
// What a load routine yields: waits for the runner, any download items it
// passes on, and at most one result, success (with the object) or failure.
// A routine that ends without a success counts as a failed load.
#include <variant>

#include "content/net/HttpResults.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

struct LoadSuccessResult {
  engine::Ref<engine::Object> LoadedObject;
};

struct LoadFailureResult {};

using LoadValue = std::variant<LoadSuccessResult, LoadFailureResult, HttpResult>;
using LoadRoutine = engine::Generator<LoadValue>;

}  // namespace game
