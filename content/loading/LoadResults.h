#pragma once
// What a load routine yields: waits for the runner, any download items it
// passes on, and its results, success (with the object) or failure. A
// routine that ends without a success counts as a failed load.
#include <memory>
#include <variant>

#include "content/net/HttpResults.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace game {

struct LoadSuccessResult {
  // The loaded template, one of its components, or a data asset; empty when
  // the template lacks the component that was asked for.
  engine::Ref<engine::Object> LoadedObject;
  // Data assets have no other owner once their archive is closed: the result
  // keeps them alive. Templates and components belong to the template store.
  std::shared_ptr<engine::Object> keepAlive;

  template <class T>
  T* As() const {
    return dynamic_cast<T*>(LoadedObject.get());
  }
  // The object tree the loaded object belongs to: the template itself, or the
  // object of a loaded component; none for a data asset or an empty result.
  engine::GameObject* TemplateObject() const {
    if (auto* root = As<engine::GameObject>()) return root;
    auto* part = As<engine::Component>();
    return part ? part->gameObject() : nullptr;
  }
};

struct LoadFailureResult {};

using LoadValue = std::variant<LoadSuccessResult, LoadFailureResult, HttpResult>;
using LoadRoutine = engine::Generator<LoadValue>;

inline const LoadSuccessResult* AsSuccess(const LoadValue& value) { return std::get_if<LoadSuccessResult>(&value); }
inline bool IsFailure(const LoadValue& value) { return std::holds_alternative<LoadFailureResult>(value); }

}  // namespace game
