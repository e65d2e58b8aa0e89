/*
 * Copies object trees into a scene, lists live objects and works out their scene order, and
 * destroys objects or moves them to the kept scene. A tree is copied dormant while CopyScope
 * collects the handles inside the copied components; then references are redirected from source to
 * copy, scene, parent and pose are set, and World::Sync comes last, so callbacks meet a finished
 * tree. CopyScope's pointers are shared state, saved before use and put back afterwards, also when
 * a copy throws.
 */
#include "engine/objects/Instantiate.h"

#include <algorithm>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/World.h"
#include "engine/time/Time.h"

namespace engine {

using A = ObjectsAccess;

namespace detail {

// The caller must have checked that fixups is set; TrackedCopyOf leaves it null outside a tree
// copy.
void CopyScope::Keep(void* self, void (*fix)(void*, const RefRemap&)) { fixups->push_back(CopyFixup{self, fix}); }

std::unique_ptr<Component> TrackedCopyOf(const void* src, size_t size, MakeCopy make) {
  std::vector<CopyFixup> notes;
  auto* outer = CopyScope::fixups;
  // Each component gets its own list, so its notes can be checked against its own address range.
  // The outer list comes back afterwards, which lets copies nest.
  CopyScope::fixups = CopyScope::pending ? &notes : nullptr;
  std::unique_ptr<Component> copy;
  const void* at = nullptr;
  try {
    copy = make(src, &at);
  } catch (...) {
    CopyScope::fixups = outer;
    throw;
  }
  CopyScope::fixups = outer;
  if (CopyScope::pending) {
    // Only members of the copy itself; handles copied into heap storage
    // (containers) or temporaries are left to RemapRefs.
    auto lo = reinterpret_cast<std::uintptr_t>(at);
    // The end is exclusive: a copy at address 1000 with size 64 keeps notes from 1000 to 1063 and
    // drops one at 1064.
    auto hi = lo + size;
    for (const CopyFixup& n : notes) {
      auto p = reinterpret_cast<std::uintptr_t>(n.self);
      if (p >= lo && p < hi) CopyScope::pending->push_back(n);
    }
  }
  return copy;
}

std::pair<const Object*, Object*> RemapByLife(const RefRemap& remap, const Life* life) {
  return remap.FindByLife(life);
}

std::vector<GameObject*> LiveObjects() {
  std::vector<GameObject*> out;
  LiveObjectsInto(out);
  return out;
}

void LiveObjectsInto(std::vector<GameObject*>& out, bool includeInactive) {
  out.clear();
  ScratchList<SceneData*> scenes;
  LoadedScenesInto(*scenes);
  ScratchList<GameObject*> roots, tree;
  for (SceneData* s : *scenes) {
    roots->assign(s->roots.begin(), s->roots.end());
    for (GameObject* r : *roots) {
      r->SubtreeInto(*tree, includeInactive);
      for (GameObject* g : *tree)
        if (g->IsAlive()) out.push_back(g);
    }
  }
}

// Example: the component with index 2 on the second child of the first root in the first scene.
// The steps push 2, 0, 2 (child index 1 plus one), 0, 0, and the reversal gives 0, 0, 2, 0, 2.
bool ComponentPlaceInto(const Component* c, std::vector<size_t>& place) {
  const GameObject* go = c && c->IsAlive() ? c->gameObject() : nullptr;
  if (!go || !go->IsAlive()) return false;
  const size_t start = place.size();
  auto fail = [&] {
    place.resize(start);
    return false;
  };
  // Leaf first, turned around at the end.
  size_t component = 0, index = 0;
  bool onIt = false;
  // Only live components are counted, so the index is a position among those, not in the stored
  // list.
  go->ForEachComponent([&](Component* each) {
    if (each == c) {
      component = index;
      onIt = true;
    }
    ++index;
  });
  if (!onIt) return false;
  place.push_back(component);
  // Steps down to a child are at least 1, so this 0 sorts an object's own components ahead of
  // those of its descendants.
  place.push_back(0);
  Transform* t = go->transform();
  // The loop moves t up along with parent, so t ends as the root's transform, which the scene
  // lookup below relies on.
  for (Transform* parent = t ? t->parent() : nullptr; parent; t = parent, parent = parent->parent()) {
    const auto& kids = A::children(*parent);
    const auto at = std::find(kids.begin(), kids.end(), t);
    if (at == kids.end()) return fail();
    place.push_back(static_cast<size_t>(at - kids.begin()) + 1);
  }
  GameObject* root = t ? t->gameObject() : nullptr;
  SceneData* scene = root ? A::scene(*root) : nullptr;
  if (!scene) return fail();
  const auto rootAt = std::find(scene->roots.begin(), scene->roots.end(), root);
  if (rootAt == scene->roots.end()) return fail();
  place.push_back(static_cast<size_t>(rootAt - scene->roots.begin()));
  ScratchList<SceneData*> scenes;
  LoadedScenesInto(*scenes);
  const auto sceneAt = std::find(scenes->begin(), scenes->end(), scene);
  if (sceneAt == scenes->end()) return fail();
  place.push_back(static_cast<size_t>(sceneAt - scenes->begin()));
  std::reverse(place.begin() + static_cast<std::ptrdiff_t>(start), place.end());
  return true;
}

// Spans hold offsets instead of iterators, so they stay valid as the list grows. For example, 0,
// 0, 0, 3 (on a root) comes before 0, 0, 1, 0, 0 (on its first child), decided at the third
// number.
bool PlaceBefore(const std::vector<size_t>& places, PlaceSpan a, PlaceSpan b) {
  const auto as = places.begin() + static_cast<std::ptrdiff_t>(a.from);
  const auto bs = places.begin() + static_cast<std::ptrdiff_t>(b.from);
  return std::lexicographical_compare(as, as + static_cast<std::ptrdiff_t>(a.size), bs,
                                      bs + static_cast<std::ptrdiff_t>(b.size));
}

namespace {

GameObject* CopyNode(GameObject* src, Transform* parent, RefRemap& remap, std::vector<Component*>& copies) {
  bool rect = dynamic_cast<RectTransform*>(src->transform()) != nullptr;
  GameObject* go = rect ? GameObject::CreateUI(src->name, parent) : GameObject::Create(src->name, parent);
  go->tag = src->tag;
  go->layer = src->layer;
  // Written straight to the field, because SetActive would call Sync while references still point
  // into the source tree.
  A::activeSelf(*go) = src->activeSelf();
  go->transform()->CopyPoseFrom(*src->transform());
  remap.Add(src, go);
  remap.Add(src->transform(), go->transform());
  for (Component* c : src->GetAllComponents()) {
    // Create already made the copy's transform, and its pose and mapping are done above; cloning
    // it would give the object a second one.
    if (c == src->transform()) continue;
    std::unique_ptr<Component> copy;
    GuardedCall(c, [&] { copy = c->Clone(); });
    if (!copy) {
      Debug::LogError("Instantiate: " + c->TypeName() + " on " + src->name + " can't be copied; left out");
      continue;
    }
    Component* raw = copy.get();
    A::owner(*raw) = go;
    raw->name = go->name;
    // Added by hand and not through Attach, which would also sync the behaviour before its
    // references are fixed.
    A::components(*go).push_back(std::move(copy));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) World::Get().RegisterBehaviour(b);
    remap.Add(c, raw);
    copies.push_back(raw);
  }
  // Dead children are skipped with everything below them. The others recurse with the same remap
  // and copies, so one map covers the whole tree.
  for (Transform* child : A::children(*src->transform()))
    if (child->gameObject() && child->gameObject()->IsAlive())
      CopyNode(child->gameObject(), go->transform(), remap, copies);
  return go;
}

}  // namespace

Object* InstantiateTree(Object* source, const CopyPlacement& placement) {
  if (!source || !source->IsAlive()) {
    Debug::LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  GameObject* srcRoot = dynamic_cast<GameObject*>(source);
  if (!srcRoot) {
    if (auto* c = dynamic_cast<Component*>(source)) srcRoot = c->gameObject();
  }
  if (!srcRoot) {
    Debug::LogError("Instantiate: " + source->TypeName() + " is not a scene object");
    return nullptr;
  }
  Transform* parent = placement.parent && placement.parent->IsAlive() ? placement.parent : nullptr;
  World& world = World::Get();
  // Inside a template builder (or under a dormant parent) the copy stays dormant.
  const bool dormant = parent ? !parent->gameObject()->isLive() : world.dormantDepth > 0;

  // Copy dormant first so references are fixed before any callback runs.
  ++world.dormantDepth;
  RefRemap remap;
  std::vector<Component*> copies;
  std::vector<CopyFixup> fixups;
  auto* outerPending = CopyScope::pending;
  CopyScope::pending = &fixups;
  GameObject* root = nullptr;
  try {
    // The parent is passed as null even when there is one. With dormantDepth above 0 the new root
    // then joins no scene and no child list until it is placed below.
    root = CopyNode(srcRoot, nullptr, remap, copies);
  } catch (...) {
    CopyScope::pending = outerPending;
    --world.dormantDepth;
    throw;
  }
  CopyScope::pending = outerPending;
  --world.dormantDepth;
  // The notes hold raw addresses inside the new components, so they are used before any RemapRefs
  // runs component code.
  for (const CopyFixup& f : fixups) f.fix(f.self, remap);
  root->name = srcRoot->name + "(Clone)";
  // The components took the source's name in CopyNode, so the root's are renamed to match.
  // Descendants keep their names without the suffix.
  for (Component* c : root->GetAllComponents()) c->name = root->name;
  for (Component* c : copies) GuardedCall(c, [&] { c->RemapRefs(remap); });

  // Place: a root of the active scene, or under the parent.
  Transform* t = root->transform();
  // Dormant copies get no scene, parented ones take the parent's, and others go to the active
  // scene, which may be null; the copy is then in no root list.
  detail::SceneData* scene = dormant ? nullptr : parent ? A::scene(*parent->gameObject()) : ActiveSceneData();
  for (GameObject* g : root->Subtree(true)) A::scene(*g) = scene;
  if (parent) {
    A::parent(*t) = parent;
    A::children(*parent).push_back(t);
    // An explicit pose wins over keeping the world pose; it is applied further down, after the
    // parent is linked.
    if (placement.worldPositionStays && !placement.hasPose) {
      // Keep the source's world pose under the new parent.
      Vector3 wp = srcRoot->transform()->position();
      Quaternion wr = srcRoot->transform()->rotation();
      t->set_position(wp);
      t->set_rotation(wr);
    }
  } else if (scene) {
    scene->roots.push_back(root);
  }
  if (placement.hasPose) {
    t->set_position(placement.position);
    t->set_rotation(placement.rotation);
  }
  world.Sync(root);

  if (source == srcRoot) return root;
  // The caller asked for a component. Its copy may have been left out, or destroyed by a callback
  // during the sync, and either way the result is null.
  Object* mapped = remap.Find(source);
  return mapped && mapped->IsAlive() ? mapped : nullptr;
}

}  // namespace detail

// ---- Destroy and friends ----

void Object::Destroy(Object* obj, float delaySeconds) {
  if (!obj || !obj->IsAlive()) return;
  // With the clock at 10.0, a delay of 2.5 falls due at 12.5. A zero or negative delay takes the
  // Defer path.
  if (delaySeconds > 0.0f) detail::World::Get().DeferAfter(obj, Time::timeAsDouble() + delaySeconds);
  else detail::World::Get().Defer(obj);
}

void Object::DestroyImmediate(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  // An object that is neither a GameObject nor a Component has no place in a tree and is only
  // marked destroyed.
  if (auto* go = dynamic_cast<GameObject*>(obj)) detail::World::Get().Teardown(go);
  else if (auto* c = dynamic_cast<Component*>(obj)) detail::World::Get().TeardownComponent(c);
  else obj->MarkDestroyed();
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go)
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  if (!go) return;
  if (go->ParentObject()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  detail::SceneData* from = A::scene(*go);
  if (!from) return;  // a template is never unloaded anyway
  detail::SceneData* kept = detail::KeptSceneData();
  // Set before the early return, so an object already in the kept scene gets the mark as well.
  A::kept(*go) = true;
  if (from == kept) return;
  // Leaves the old root list before joining the new one, so no scene walk meets it twice. The
  // whole subtree, inactive objects included, must then change scene with its root.
  std::erase(from->roots, go);
  kept->roots.push_back(go);
  for (GameObject* g : go->Subtree(true)) A::scene(*g) = kept;
  if (go->GetComponent<Dependencies>()) Dependencies::RootMoved();
  // Made by a scene builder, its callbacks were still waiting.
  detail::World::Get().Sync(go);
}

}  // namespace engine
