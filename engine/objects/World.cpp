/*
 * Owns the game objects and drives their behaviours through Awake, OnEnable, Start, the updates,
 * OnDisable and OnDestroy. Sync brings behaviours in line with the active state of their objects,
 * RunStarts empties the queue that Sync fills, and ProcessDestroys tears down what was deferred.
 * Callbacks can create, move or destroy objects at nearly every step, so loops work on snapshots
 * or on lists where a removal leaves a hole, and flags are set before the call they guard.
 * Torn-down objects are marked dead but stay in memory until FlushGraveyard, so raw pointers still
 * held further up the call stack remain readable.
 */
#include "engine/objects/World.h"

#include <algorithm>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/ScratchList.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine::detail {

using A = ObjectsAccess;

World& World::Get() {
  // Never destroyed: objects must not be torn down during static
  // destruction, after the services their destructors may call are gone.
  static World* world = new World;
  return *world;
}

// Ownership stays in owned_, keyed by the raw pointer, until Teardown hands the object to the
// graveyard.
GameObject* World::Adopt(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  owned_[raw] = std::move(go);
  return raw;
}

void World::FlushGraveyard() {
  // Destructors may bury more (a component freeing a helper object).
  while (!graveyard_.empty()) {
    // Destructors run on the local batch, so whatever they bury lands in graveyard_ and is taken
    // by the next round.
    auto batch = std::move(graveyard_);
    graveyard_.clear();
    batch.clear();
  }
}

// Each behaviour remembers its index in every list it joins, so removal needs no search.
void World::RegisterBehaviour(Behaviour* b) {
  A::slot(*b) = behaviours_.size();
  behaviours_.push_back(b);
  const uint8_t mask = A::callbacks(*b);
  for (int k = 0; k < 3; ++k) {
    // Bit k of the mask selects list k: a mask of 5 joins lists 0 and 2, and a behaviour without
    // these callbacks costs the update loops nothing.
    if (!(mask & (1u << k))) continue;
    A::callSlot(*b, k) = calls_[k].items.size();
    calls_[k].items.push_back(b);
  }
}

// Leaves null holes instead of erasing, so the stored indices of the others and any loop now
// running stay valid. A second call finds no matching slot and changes nothing.
void World::UnregisterBehaviour(Behaviour* b) {
  size_t s = A::slot(*b);
  if (s < behaviours_.size() && behaviours_[s] == b) {
    behaviours_[s] = nullptr;
    ++holes_;
  }
  A::slot(*b) = static_cast<size_t>(-1);
  for (int k = 0; k < 3; ++k) {
    size_t c = A::callSlot(*b, k);
    auto& list = calls_[k];
    if (c < list.items.size() && list.items[c] == b) {
      list.items[c] = nullptr;
      ++list.holes;
    }
    A::callSlot(*b, k) = static_cast<size_t>(-1);
  }
}

// Slides live entries down in their order and rewrites their indices: A, hole, B becomes A, B,
// with B's slot going from 2 to 1. Run inside a walk of these lists, it would make the walk skip
// entries.
void World::Compact() {
  for (int k = 0; k < 3; ++k) {
    auto& list = calls_[k];
    if (list.holes == 0) continue;
    size_t w = 0;
    for (size_t r = 0; r < list.items.size(); ++r) {
      if (Behaviour* b = list.items[r]) {
        A::callSlot(*b, k) = w;
        list.items[w++] = b;
      }
    }
    list.items.resize(w);
    list.holes = 0;
  }
  if (holes_ == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < behaviours_.size(); ++r) {
    if (Behaviour* b = behaviours_[r]) {
      A::slot(*b) = w;
      behaviours_[w++] = b;
    }
  }
  behaviours_.resize(w);
  holes_ = 0;
}

namespace {
bool IsLive(GameObject* go) {
  // Dormant objects have no scene, and a scene still being built holds its callbacks back until it
  // is done.
  SceneData* s = A::scene(*go);
  return s && !s->building && go->IsAlive();
}

// The object's live behaviours as they are now, into a borrowed list.
void BehavioursOf(GameObject* go, std::vector<Behaviour*>& out) {
  out.clear();
  // Switching objects on and off comes here often: no cast per component.
  for (auto& c : A::components(*go))
    if (Behaviour* b = c ? detail::CastKeptPerClass<Behaviour>(c.get()) : nullptr; b && b->IsAlive()) out.push_back(b);
}
}  // namespace

// Works in two passes, so the first callback already sees the active state of the whole tree
// settled.
void World::Sync(GameObject* root) {
  if (!root || !root->IsAlive()) return;
  ScratchList<GameObject*> list;
  root->SubtreeInto(*list, true);
  for (GameObject* g : *list) {
    GameObject* p = g->ParentObject();
    // Reads the parent's fresh value, so the list must hold parents before their children.
    A::activeInHierarchy(*g) = A::activeSelf(*g) && (!p || A::activeInHierarchy(*p));
  }
  for (GameObject* g : *list) {
    // Checked again for each object, as an earlier callback may have destroyed it or taken it out
    // of a live scene.
    if (!g->IsAlive() || !IsLive(g)) continue;
    ScratchList<Behaviour*> behaviours;
    BehavioursOf(g, *behaviours);
    for (Behaviour* b : *behaviours) SyncBehaviour(b);
  }
}

void World::SyncBehaviour(Behaviour* b) {
  if (!b || !b->IsAlive()) return;
  GameObject* go = b->gameObject();
  if (!go || !IsLive(go) || A::destroyCalled(*b)) return;
  // Awake needs only an active object; a disabled behaviour is awoken too, but gets no OnEnable
  // yet.
  if (go->activeInHierarchy() && !A::awoken(*b)) {
    A::awoken(*b) = true;
    GuardedCall(b, [&] { b->Awake(); });
    if (!b->IsAlive() || A::destroyCalled(*b)) return;
  }
  // Worked out after Awake, which may have disabled the behaviour or switched its object off.
  bool should = go->IsAlive() && go->activeInHierarchy() && A::enabled(*b);
  if (should && !A::enableDelivered(*b)) {
    // Set before the call, so a nested Sync from inside OnEnable doesn't deliver it twice.
    A::enableDelivered(*b) = true;
    QueueStart(b);
    GuardedCall(b, [&] { b->OnEnable(); });
  } else if (!should && A::enableDelivered(*b)) {
    A::enableDelivered(*b) = false;
    GuardedCall(b, [&] { b->OnDisable(); });
  }
  // Routines end when the object goes inactive; disabling just the behaviour lets them run on.
  if (b->IsAlive() && !go->activeInHierarchy()) RoutineScheduler::Get().StopAll(b);
}

void World::QueueStart(Behaviour* b) {
  if (A::started(*b) || A::startQueued(*b)) return;
  A::startQueued(*b) = true;
  startQueue_.push_back(b);
}

void World::StopRoutinesOf(GameObject* go) {
  ScratchList<Behaviour*> behaviours;
  BehavioursOf(go, *behaviours);
  for (Behaviour* b : *behaviours) RoutineScheduler::Get().StopAll(b);
}

// Runs OnDisable across the tree, stops routines, then runs OnDestroy, all while the objects are
// still alive. Only afterwards is the root unlinked and everything marked dead and buried.
void World::Teardown(GameObject* go) {
  if (!go || !go->IsAlive()) return;
  std::vector<GameObject*> done;
  std::unordered_set<GameObject*> seen;
  // Callbacks may add children to the dying tree; those go with it.
  for (int round = 0; round < 8; ++round) {
    std::vector<GameObject*> fresh;
    // Takes only objects not met in earlier rounds, so the loop ends once callbacks add nothing
    // more.
    for (GameObject* g : go->Subtree(true))
      if (seen.insert(g).second) fresh.push_back(g);
    if (fresh.empty()) break;
    for (GameObject* g : fresh) {
      ScratchList<Behaviour*> behaviours;
      BehavioursOf(g, *behaviours);
      for (Behaviour* b : *behaviours) {
        if (A::enableDelivered(*b)) {
          A::enableDelivered(*b) = false;
          GuardedCall(b, [&] { b->OnDisable(); });
        }
      }
    }
    // After all OnDisable calls, so routines started in them are stopped too.
    for (GameObject* g : fresh) StopRoutinesOf(g);
    for (GameObject* g : fresh) {
      ScratchList<Behaviour*> behaviours;
      BehavioursOf(g, *behaviours);
      for (Behaviour* b : *behaviours) {
        if (A::awoken(*b) && !A::destroyCalled(*b)) {
          A::destroyCalled(*b) = true;
          GuardedCall(b, [&] { b->OnDestroy(); });
        } else {
          // A behaviour that never awoke gets no OnDestroy, but the mark still keeps SyncBehaviour
          // from waking it later.
          A::destroyCalled(*b) = true;
        }
      }
    }
    done.insert(done.end(), fresh.begin(), fresh.end());
    // A callback may have torn down this same root in a nested call.
    if (!go->IsAlive()) break;
  }
  // Unlink the root from its parent or scene; in a batch of deferred
  // destroys, once for the whole batch (see ProcessDestroys).
  Transform* t = go->transform();
  if (Transform* p = A::parent(*t)) {
    // Erasing siblings one by one would walk the parent's list for each; the batch notes the
    // parent and SweepUnlinked clears it in one walk. Until then the dead child keeps its parent
    // link.
    if (batching_) {
      sweepParents_.insert(p);
    } else {
      auto& sib = A::children(*p);
      sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
      A::parent(*t) = nullptr;
    }
  } else if (SceneData* s = A::scene(*go)) {
    if (batching_) sweepScenes_.insert(s);
    else s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), go), s->roots.end());
  }
  for (GameObject* g : done) {
    // Skips objects that a nested teardown has already buried.
    if (!g->IsAlive()) continue;
    for (auto& c : A::components(*g)) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) UnregisterBehaviour(b);
      c->MarkDestroyed();
    }
    g->MarkDestroyed();
    auto it = owned_.find(g);
    if (it != owned_.end()) {
      Bury(std::move(it->second));
      owned_.erase(it);
    }
  }
}

void World::TeardownComponent(Component* c) {
  if (!c || !c->IsAlive()) return;
  GameObject* go = c->gameObject();
  if (dynamic_cast<Transform*>(c)) {
    Debug::LogError("Destroying the Transform of " + (go ? go->name : std::string()) +
                    " is not allowed; destroy the object instead");
    return;
  }
  // The same order as in Teardown: OnDisable, routines, OnDestroy, and then out of the lists.
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (A::enableDelivered(*b)) {
      A::enableDelivered(*b) = false;
      GuardedCall(b, [&] { b->OnDisable(); });
    }
    RoutineScheduler::Get().StopAll(b);
    if (A::awoken(*b) && !A::destroyCalled(*b)) {
      A::destroyCalled(*b) = true;
      GuardedCall(b, [&] { b->OnDestroy(); });
    }
    A::destroyCalled(*b) = true;
    UnregisterBehaviour(b);
  }
  // The callbacks above may have destroyed this component or its whole object already.
  if (!c->IsAlive()) return;
  c->MarkDestroyed();
  if (go) {
    auto& comps = A::components(*go);
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end()) {
      Bury(std::move(*it));
      comps.erase(it);
    }
  }
}

// The object stays alive until ProcessDestroys; a repeated request before then is dropped.
void World::Defer(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  // Keyed by life record: the listed handle keeps it, so it is never reused meanwhile.
  if (!deferredSet_.insert(obj->life().get()).second) return;
  deferred_.push_back(obj);
}

// Due is on the clock of Time::timeAsDouble and is looked at only in ProcessDestroys.
void World::DeferAfter(Object* obj, double due) {
  if (!obj || !obj->IsAlive()) return;
  delayed_.emplace_back(obj, due);
}

void World::RunStarts() {
  // Starts queued by these Starts (objects made or shown in a Start) run in
  // a pass of their own in the same frame, before any Update reads them; the
  // two lists trade storage so queueing allocates nothing once they have
  // grown. A Start that keeps making objects that make objects is cut off.
  constexpr int kMaxPasses = 32;
  // Whatever is still queued after the last pass stays in startQueue_ for the next call.
  for (int pass = 0; pass < kMaxPasses && !startQueue_.empty(); ++pass) {
    ScratchList<Ref<Behaviour>> taken;
    auto& queue = *taken;
    queue.swap(startQueue_);
    // Creation order. Live behaviours have distinct places, so a plain sort
    // orders them as a stable one would, without its scratch memory.
    std::sort(queue.begin(), queue.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      // Destroyed entries get the largest value, so they sort to the end and are skipped below.
      size_t sa = a ? A::slot(*a.get()) : static_cast<size_t>(-1);
      size_t sb = b ? A::slot(*b.get()) : static_cast<size_t>(-1);
      return sa < sb;
    });
    for (auto& r : queue) {
      Behaviour* b = r.get();
      if (!b) continue;
      // Cleared before the checks, so a behaviour disabled ahead of its Start can be queued again
      // when it is next enabled.
      A::startQueued(*b) = false;
      if (A::started(*b) || !A::enableDelivered(*b)) continue;
      A::started(*b) = true;
      GuardedCall(b, [&] { b->Start(); });
    }
  }
}

template <class F>
void World::ForEachIn(CallList& list, F&& f) {
  // Behaviours added meanwhile wait for the next frame; removed ones are holes.
  auto& items = list.items;
  // The count is fixed up front, so with 10 entries one added during the loop sits at index 10 and
  // isn't reached. The second bound covers a callback that shrinks the list, as DestroyAll does
  // through Compact.
  const size_t n = items.size();
  for (size_t i = 0; i < n && i < items.size(); ++i) {
    Behaviour* b = items[i];
    // An enabled behaviour whose Start hasn't run yet gets no update.
    if (b && A::started(*b) && A::enableDelivered(*b)) f(b);
  }
}

void World::RunFixedUpdates() {
  ForEachIn(calls_[kFixedUpdateList], [](Behaviour* b) { GuardedCall(b, [&] { b->FixedUpdate(); }); });
}
void World::RunUpdates() {
  ForEachIn(calls_[kUpdateList], [](Behaviour* b) { GuardedCall(b, [&] { b->Update(); }); });
}
void World::RunLateUpdates() {
  ForEachIn(calls_[kLateUpdateList], [](Behaviour* b) { GuardedCall(b, [&] { b->LateUpdate(); }); });
}

// Kind 0 is pause, 1 is focus and anything else is quit, which ignores value. Enabled behaviours
// are told even before their Start.
void World::BroadcastApplication(int kind, bool value) {
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !A::enableDelivered(*b)) continue;
    GuardedCall(b, [&] {
      if (kind == 0) b->OnApplicationPause(value);
      else if (kind == 1) b->OnApplicationFocus(value);
      else b->OnApplicationQuit();
    });
  }
}

void World::ProcessDestroys() {
  const double now = Time::timeAsDouble();
  // The index stays put after an erase, because the next entry slides into its place.
  for (size_t i = 0; i < delayed_.size();) {
    if (!delayed_[i].first.IsAlive()) {
      delayed_.erase(delayed_.begin() + i);
    } else if (delayed_[i].second <= now + 1e-6) {
      // The small tolerance lets an entry due at 2.0 go when the clock reads 1.9999995.
      Defer(delayed_[i].first.get());
      delayed_.erase(delayed_.begin() + i);
    } else {
      ++i;
    }
  }
  // OnDestroy handlers may destroy more: those go in this pass too.
  for (int guard = 0; !deferred_.empty() && guard < 64; ++guard) {
    // List and set are emptied before the handlers run, so what they destroy forms the next batch.
    // After 64 batches the rest waits for the next call.
    auto batch = std::move(deferred_);
    deferred_.clear();
    deferredSet_.clear();
    batching_ = true;
    for (auto& r : batch) {
      Object* o = r.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) Teardown(go);
      else if (auto* c = dynamic_cast<Component*>(o)) TeardownComponent(c);
      else o->MarkDestroyed();
    }
    batching_ = false;
    // Has to come before the graveyard is flushed, since it still reads the dead children and
    // their parents.
    SweepUnlinked();
  }
  // Done after the callbacks of this pass, when the holes they left can all be closed together.
  Compact();
}

void World::SweepUnlinked() {
  auto dead = [](auto* x) { return !x->IsAlive(); };
  for (Transform* p : sweepParents_) {
    auto& kids = A::children(*p);
    // Parent links are cleared while the dead children are still listed; after the erase they
    // couldn't be found from here.
    for (Transform* c : kids)
      if (!c->IsAlive()) A::parent(*c) = nullptr;
    std::erase_if(kids, dead);
  }
  sweepParents_.clear();
  // A callback may have replaced the scene meanwhile: sweep loaded ones only.
  auto loaded = LoadedScenes();
  for (SceneData* s : sweepScenes_)
    if (std::find(loaded.begin(), loaded.end(), s) != loaded.end()) std::erase_if(s->roots, dead);
  sweepScenes_.clear();
}

void World::DestroyAll() {
  // A handler that calls this again during the teardown returns at once.
  if (destroyingAll_) return;
  destroyingAll_ = true;
  for (SceneData* s : LoadedScenes()) {
    // A copy, because Teardown erases each root from the scene's own list.
    auto roots = s->roots;
    for (GameObject* r : roots) Teardown(r);
  }
  // Dormant trees and anything left over.
  for (int guard = 0; !owned_.empty() && guard < 16; ++guard) {
    std::vector<GameObject*> rest;
    // Collected first, since Teardown removes entries from owned_.
    for (auto& [k, v] : owned_) rest.push_back(v.get());
    // Parentless objects go first and take their trees along, so the loop after it meets only what
    // is left. Pointers to objects already torn down stay readable because the graveyard is
    // flushed last.
    for (GameObject* g : rest)
      if (g->IsAlive() && !g->ParentObject()) Teardown(g);
    for (GameObject* g : rest)
      if (g->IsAlive()) Teardown(g);
  }
  // Emptied after the teardowns, whose handlers may still have queued starts or destroys.
  startQueue_.clear();
  deferred_.clear();
  deferredSet_.clear();
  delayed_.clear();
  Compact();
  FlushGraveyard();
  // Later creations start out live, whatever depth was reached before.
  dormantDepth = 0;
  destroyingAll_ = false;
}

}  // namespace engine::detail
