/*
 * Moves objects between a free list and a used list, while handOuts_ records per object how often
 * it was given out and whether it is free. Get takes from the front of the free list and, when
 * that is empty, may have CreateInstance add a copy to take. Return and ReturnAll put objects back
 * at the end. Delayed returns remember the hand-out count, and CompleteDelayedReturn ignores them
 * if it has changed. Work that waits holds life_ weakly and checks it before touching the pool
 * again.
 */
#include "ui/helpers/SceneObjectPool.h"

#include <algorithm>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {

// The kept host of delayed returns: one timer list, ticked in scaled time,
// so scheduling a return allocates nothing once the list has grown.
class PoolReturnHost : public Behaviour {
 public:
  // The raw pool pointer may be followed only while life has not expired.
  struct Pending {
    SceneObjectPool* pool;
    std::weak_ptr<bool> life;
    Ref<GameObject> item;
    uint32_t handOut;
    float due;
  };
  std::vector<Pending> pending;
  std::vector<Pending> firing;

  std::string TypeName() const override { return "PoolReturnHost"; }

  static PoolReturnHost* Instance() {
    if (!host_) {
      GameObject* go = GameObject::Create("PoolReturnHost");
      Object::DontDestroyOnLoad(go);
      host_ = go->AddComponent<PoolReturnHost>();
    }
    return host_.get();
  }

  // Due entries move to firing and the rest close up in order before any pool is called: at time
  // 6, of dues 5, 9 and 7 the first fires, and 9 and 7 end in slots 0 and 1.
  void Update() override {
    const float now = Time::time();
    firing.clear();
    size_t keep = 0;
    for (size_t i = 0; i < pending.size(); ++i) {
      if (pending[i].due > now) {
        if (keep != i) pending[keep] = std::move(pending[i]);
        ++keep;
      } else {
        firing.push_back(std::move(pending[i]));
      }
    }
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(keep), pending.end());
    for (auto& p : firing)
      if (!p.life.expired()) p.pool->CompleteDelayedReturn(p.item, p.handOut);
    firing.clear();
  }

 private:
  static inline Ref<PoolReturnHost> host_;
};

// life_ is the only strong reference, so its weak copies expire when the pool is destroyed.
SceneObjectPool::SceneObjectPool() : life_(std::make_shared<bool>(true)) {}

SceneObjectPool::SceneObjectPool(OnCreate create) : onCreate(std::move(create)), life_(std::make_shared<bool>(true)) {}

SceneObjectPool::~SceneObjectPool() = default;

GameObject* SceneObjectPool::Get(bool createIfEmpty) {
  for (;;) {
    while (!freeItems.empty()) {
      Ref<GameObject> item = std::move(freeItems.front());
      freeItems.pop_front();
      if (!item) continue;  // destroyed by someone else
      usedItems.push_back(item);
      // Pushed even when null, so that usedParts keeps the same indexes as usedItems.
      usedParts.push_back(partOf ? partOf(item.get()) : nullptr);
      HandOut& h = handOuts_[item->GetInstanceID()];
      // A new count makes a delayed return scheduled for an earlier hand-out stale.
      ++h.count;
      h.free = false;
      item->SetActive(true);
      return item.get();
    }
    if (!createIfEmpty) return nullptr;
    // Being set is enough to choose the template, even a destroyed one.
    GameObject* source = nullptr;
    bool sourceChosen = false;
    if (templateObject.IsSet()) {
      source = templateObject.get();
      sourceChosen = true;
    } else if (!usedItems.empty() && usedItems.front()) {
      source = usedItems.front().get();
      sourceChosen = true;
    }
    Transform* parent = nullptr;
    // Copies go beside the first used object, or else beside the template; without a parent the
    // pool does not grow.
    if (!usedItems.empty() && usedItems.front()) parent = usedItems.front()->transform()->parent();
    else if (templateObject) parent = templateObject->transform()->parent();
    if (!sourceChosen || source == nullptr || parent == nullptr) return nullptr;
    CreateInstance(source, parent);
    // One copy per growing call: a copy that failed or was destroyed at
    // once must not make the pool copy forever.
    createIfEmpty = false;
  }
}

void SceneObjectPool::CreateInstance(GameObject* source, Transform* parent) {
  if (source == nullptr) return;
  GameObject* copy = Object::Instantiate(source, parent, false);
  if (copy == nullptr) return;
  copy->SetActive(false);
  freeItems.emplace_back(copy);
  handOuts_[copy->GetInstanceID()].free = true;
  if (auto* item = copy->GetComponent<PoolItemComponent>()) item->pool = PoolHandle(this, life_);
  if (onCreate) onCreate(copy);
  // Set last, so a failed copy leaves the earlier template in place.
  templateObject = source;
}

// The copies come on top of what is free: with count 3 and 1 object free, 3 more are made over
// three frames, leaving 4 if none is taken.
Routine SceneObjectPool::Prewarm(GameObject* source, Transform* parent, int count) {
  Ref<GameObject> from = source;
  Ref<Transform> under = parent;
  const bool hasParent = parent != nullptr;
  std::weak_ptr<bool> life = life_;
  if (static_cast<int>(freeItems.size()) >= count) co_return;
  int step = 0;
  // A parent destroyed meanwhile would put copies at the top of the scene.
  if (!hasParent || under) CreateInstance(from.get(), under.get());
  co_await NextFrame();
  for (;;) {
    // The pool may have gone during the wait, so this comes before its members are used.
    if (life.expired()) co_return;
    if (++step >= count) co_return;
    if (!hasParent || under) CreateInstance(from.get(), under.get());
    co_await NextFrame();
  }
}

// No hand-out is counted, so an object the pool never gave out keeps count 0, and a delayed return
// still matches it.
void SceneObjectPool::AddInUse(GameObject* item) {
  usedItems.emplace_back(item);
  usedParts.push_back(partOf && item ? partOf(item) : nullptr);
}

// Leaves the active state alone. An object the pool has not seen before is accepted too and
// becomes free.
void SceneObjectPool::Return(GameObject* item) {
  auto used =
      std::find_if(usedItems.begin(), usedItems.end(), [&](const Ref<GameObject>& r) { return r.Raw() == item; });
  if (used != usedItems.end()) {
    const auto at = used - usedItems.begin();
    if (at < static_cast<std::ptrdiff_t>(usedParts.size())) usedParts.erase(usedParts.begin() + at);
    usedItems.erase(used);
  }
  if (item == nullptr) {
    if (std::none_of(freeItems.begin(), freeItems.end(), [](const Ref<GameObject>& r) { return r.Raw() == nullptr; }))
      freeItems.emplace_back(item);
    return;
  }
  // Already free: listed once.
  HandOut& h = handOuts_[item->GetInstanceID()];
  if (h.free) return;
  h.free = true;
  freeItems.emplace_back(item);
}

void SceneObjectPool::Return(GameObject* item, bool active) {
  if (item) item->SetActive(active);
  Return(item);
}

uint32_t SceneObjectPool::HandOutCount(const GameObject* item) const {
  if (item == nullptr) return 0;
  auto it = handOuts_.find(item->GetInstanceID());
  return it == handOuts_.end() ? 0 : it->second.count;
}

// If an object scheduled at count 1 was returned early and handed out again as 2, it is left
// alone. If it was returned early but not handed out again, the count still matches and Return
// finds it already free.
void SceneObjectPool::CompleteDelayedReturn(const Ref<GameObject>& item, uint32_t handOut) {
  if (item && HandOutCount(item.get()) != handOut) return;  // someone else holds it now
  if (item) Return(item.get());
  else freeItems.push_back(item);  // a dead reference; Get drops it
}

void SceneObjectPool::ReturnAfterDelay(GameObject* item, float delay) {
  // Written this way, the test turns away NaN as well.
  if (!(delay > 0)) return;
  auto* host = PoolReturnHost::Instance();
  host->pending.push_back({this, life_, Ref<GameObject>(item), HandOutCount(item), Time::time() + delay});
}

Routine SceneObjectPool::DelayedReturn(GameObject* g, float time) {
  Ref<GameObject> item = g;
  const uint32_t handOut = HandOutCount(g);
  std::weak_ptr<bool> life = life_;
  co_await Seconds(time);
  if (!life.expired()) CompleteDelayedReturn(item, handOut);
}

void SceneObjectPool::ReturnAll() {
  for (auto& item : usedItems)
    if (item) item->SetActive(false);
  for (auto& item : usedItems) {
    if (!item) {
      freeItems.push_back(item);
      continue;
    }
    HandOut& h = handOuts_[item->GetInstanceID()];
    // An object listed twice among the used ones is freed once.
    if (h.free) continue;
    h.free = true;
    freeItems.push_back(item);
  }
  usedItems.clear();
  usedParts.clear();
}

// templateObject stays set. A delayed return still waiting finds its object dead and adds a
// reference that Get discards.
void SceneObjectPool::DestroyAll() {
  for (auto& item : usedItems)
    if (item) Object::DestroyImmediate(item.get());
  for (auto& item : freeItems)
    if (item) Object::DestroyImmediate(item.get());
  usedItems.clear();
  usedParts.clear();
  freeItems.clear();
  handOuts_.clear();  // every listed object is gone
}

}  // namespace game
