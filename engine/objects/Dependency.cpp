/*
 * Reuses the last answer while the change count, tree moves, asking object and its scene all match
 * and the holder and any keeper live; otherwise it looks up again and records all of these.
 */
#include "engine/objects/Dependency.h"

#include "engine/objects/Dependencies.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/Transform.h"

namespace engine {

namespace {
const void* SceneOf(const GameObject* go) { return go ? ObjectsAccess::scene(const_cast<GameObject&>(*go)) : nullptr; }
}  // namespace

void* DependencyKept::Get(const GameObject* from, const std::type_info& type) {
  // A null answer is kept too; it has no holder, hence the IsSet test.
  if (changes_ == Dependencies::changes_ && moves_ == Transform::treeMoves() && from_ == from &&
      scene_ == SceneOf(from) && (!holder_.IsSet() || holder_.IsAlive()) && (!kept_ || keeper_.IsAlive()))
    return value_;
  const Dependencies::Entry* entry = nullptr;
  Dependencies* holder = nullptr;
  value_ = Dependencies::Lookup(from, type, &entry, &holder);
  from_ = from;
  scene_ = SceneOf(from);
  holder_ = holder;
  kept_ = entry && entry->kept;
  keeper_ = kept_ ? entry->keeper : Ref<Object>();
  changes_ = Dependencies::changes_;
  moves_ = Transform::treeMoves();
  return value_;
}

}  // namespace engine
