/*
 * Stores values by type on game objects and finds them by walking from an object up through its
 * parents, then asking the scene's own cache. Put refuses null values and second values of a type,
 * and HeldEntry hides a value whose keeper is gone. Making a cache or storing a value raises
 * changes_, which tells kept lookups to walk again.
 */
#include "engine/objects/Dependencies.h"

#include <utility>

#include "engine/log/Debug.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/scenes/Scene.h"

namespace engine {

Dependencies* Dependencies::SceneCache(const std::vector<GameObject*>& roots) {
  // Only a cache marked by OfScene counts, so one placed on an ordinary root does not answer for
  // the other roots.
  for (GameObject* root : roots)
    if (root)
      if (auto* cache = root->GetComponent<Dependencies>(); cache && cache->sceneWide_) return cache;
  return nullptr;
}

Dependencies& Dependencies::OfScene() {
  if (detail::SceneData* scene = detail::ActiveSceneData())
    if (Dependencies* cache = SceneCache(scene->roots)) return *cache;
  auto* cache = GameObject::Create("SceneDependencies")->AddComponent<Dependencies>();
  cache->sceneWide_ = true;
  // The constructor raised the count before sceneWide_ was set; this raise covers the mark, which
  // changes what SceneCache finds.
  ++changes_;
  return *cache;
}

void* Dependencies::ActiveSceneHeld(const std::type_info& type) {
  detail::SceneData* scene = detail::ActiveSceneData();
  Dependencies* cache = scene ? SceneCache(scene->roots) : nullptr;
  return cache ? cache->Held(type) : nullptr;
}

Dependencies& Dependencies::On(GameObject& on) {
  if (auto* cache = on.GetComponent<Dependencies>()) return *cache;
  return *on.AddComponent<Dependencies>();
}

bool Dependencies::Put(const std::type_info& type, void* value, const Object* keeper) {
  const std::string what = detail::SimpleTypeName(type);
  const std::string holder = gameObject() ? gameObject()->name : std::string("(no object)");
  if (!value) {
    Debug::LogError("Dependencies: no " + what + " to cache on " + holder);
    return false;
  }
  for (const Entry& e : entries_)
    if (*e.type == type) {
      Debug::LogError("Dependencies: " + holder + " holds a " + what + " already; the second is refused");
      return false;
    }
  Entry entry;
  entry.type = &type;
  entry.value = value;
  // Remembered apart from the keeper, since a keeper that has died must be told from one never
  // given.
  entry.kept = keeper != nullptr;
  if (keeper) entry.keeper = const_cast<Object*>(keeper);
  entries_.push_back(std::move(entry));
  ++changes_;
  return true;
}

void* Dependencies::Held(const std::type_info& type) const {
  const Entry* e = HeldEntry(type);
  return e ? e->value : nullptr;
}

const Dependencies::Entry* Dependencies::HeldEntry(const std::type_info& type) const {
  for (const Entry& e : entries_)
    if (*e.type == type) return e.kept && !e.keeper ? nullptr : &e;
  return nullptr;
}

void* Dependencies::Lookup(const GameObject* from, const std::type_info& type, const Entry** entry,
                           Dependencies** holder) {
  ++walks_;
  auto answer = [&](Dependencies* cache, const Entry* held) -> void* {
    if (entry) *entry = held;
    if (holder) *holder = held ? cache : nullptr;
    return held ? held->value : nullptr;
  };
  const GameObject* root = nullptr;
  for (const GameObject* go = from; go; go = go->ParentObject()) {
    if (auto* cache = go->GetComponent<Dependencies>())
      if (const Entry* held = cache->HeldEntry(type)) return answer(cache, held);
    root = go;
  }
  if (!root) return answer(nullptr, nullptr);
  // The walk ends at a root: the scene's own cache answers last.
  detail::SceneData* scene = ObjectsAccess::scene(const_cast<GameObject&>(*root));
  Dependencies* cache = scene ? SceneCache(scene->roots) : nullptr;
  // When the scene's cache sits on this same root, the walk has asked it already.
  return answer(cache, cache && cache->gameObject() != root ? cache->HeldEntry(type) : nullptr);
}

}  // namespace engine
