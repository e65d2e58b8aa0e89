#pragma once
// Reusable copies of one kind of scene object (notes, effects, toasts,
// sounds): handed out from a free list first in, first out, grown by copying
// a template, and taken back one at a time, after a delay or all together.
// A plain object owned by the component that uses it; the scene owns the
// pooled objects, the lists only refer to them.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/helpers/RingQueue.h"

namespace game {
using namespace engine;

class SceneObjectPool {
 public:
  using OnCreate = std::function<void(GameObject*)>;

  SceneObjectPool();
  explicit SceneObjectPool(OnCreate onCreate);
  SceneObjectPool(const SceneObjectPool&) = delete;
  SceneObjectPool& operator=(const SceneObjectPool&) = delete;
  ~SceneObjectPool();

  // The object copied when the pool grows ("template"); set by CreateInstance.
  Ref<GameObject> templateObject;
  RingQueue<Ref<GameObject>> freeItems;
  std::vector<Ref<GameObject>> usedItems;
  OnCreate onCreate;
  // The part of each object its user reads every frame, looked up once per
  // hand-out; `usedParts[i]` belongs to `usedItems[i]`. None: nothing is kept.
  std::function<Component*(GameObject*)> partOf;
  std::vector<Component*> usedParts;

  // The first live free object, active and now used; grows by one copy
  // when nothing is free and growth is allowed and possible. None otherwise.
  GameObject* Get(bool createIfEmpty);
  // One inactive copy of `source` under `parent`, listed as free.
  void CreateInstance(GameObject* source, Transform* parent);
  // Makes `count` copies, one per frame, unless `count` are free already.
  // Not started: the caller starts it on a host of its choice.
  Routine Prewarm(GameObject* source, Transform* parent, int count);
  void AddInUse(GameObject* item);
  void Return(GameObject* item);
  void Return(GameObject* item, bool active);
  // Gives the object back after `delay` seconds of scaled time (nothing
  // when `delay` is 0 or less). A return whose object was handed out again
  // in the meantime is dropped, so it never takes an object from its new user.
  void ReturnAfterDelay(GameObject* item, float delay);
  // The routine form of a delayed return, with the same guard.
  Routine DelayedReturn(GameObject* g, float time);
  void ReturnAll();
  void DestroyAll();

  // How many times the pool handed this object out.
  uint32_t HandOutCount(const GameObject* item) const;

 private:
  friend class PoolReturnHost;
  void CompleteDelayedReturn(const Ref<GameObject>& item, uint32_t handOut);

  // Per object: how often handed out, and whether it is in the free list
  // (so a return finds that without walking the list).
  struct HandOut {
    uint32_t count = 0;
    bool free = false;
  };
  std::unordered_map<int, HandOut> handOuts_;
  std::shared_ptr<bool> life_;
};

// A pooled object's way back to the pool that made it; empty once that pool is gone.
class PoolHandle {
 public:
  PoolHandle() = default;
  PoolHandle(SceneObjectPool* pool, std::weak_ptr<bool> life) : pool_(pool), life_(std::move(life)) {}
  SceneObjectPool* get() const { return life_.expired() ? nullptr : pool_; }
  SceneObjectPool* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const SceneObjectPool* p) const { return get() == p; }

 private:
  SceneObjectPool* pool_ = nullptr;
  std::weak_ptr<bool> life_;
};

}  // namespace game
