#pragma once
// Two small pooling pieces of the toolkit:
// - PoolItemComponent: base of components on objects made by a
//   SceneObjectPool; `pool` leads back to that pool.
// - Pool: a scene component keeping copies of one template in a queue
//   under its own object, pre-filled on creation, grown one copy at a time.
#include <deque>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {
using namespace engine;

class PoolItemComponent : public Behaviour {
 public:
  std::string TypeName() const override { return "PoolItemComponent"; }
  // Set by the pool right after it makes this object; empty otherwise.
  PoolHandle pool;

 protected:
  PoolItemComponent() = default;
  PoolItemComponent(const PoolItemComponent&) = default;
};
using PoolItem = PoolItemComponent;

class Pool : public Behaviour {
 public:
  std::string TypeName() const override { return "Pool"; }

  int startAmount = 1;
  Ref<GameObject> itemTemplate;
  std::deque<Ref<GameObject>> freeItems;

  void Awake() override;

  // The oldest free copy, made active; one new copy first when none is free.
  GameObject* GetItem();
  void ReturnItem(GameObject* item);
  void ReturnItem(GameObject* item, bool active);
  void AddItems(int count);

  Pool() = default;
  Pool(const Pool& other) : Behaviour(other), startAmount(other.startAmount), itemTemplate(other.itemTemplate) {}

 private:
  void Requeue(GameObject* item);
};

}  // namespace game
