#pragma once
// Turns the start of a trigger contact into scene actions: when this
// object's collider starts to overlap another whose own object carries a
// detector with one of the identities listed here, every action runs in
// order. Each detector of a pair decides for itself.
#include <string>
#include <vector>

#include "core/timing/DoTrigger.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class ColliderDetector : public CopyableComponent<ColliderDetector, Behaviour> {
 public:
  std::string TypeName() const override { return "ColliderDetector"; }

  std::vector<Ref<DoTrigger>> triggers;
  std::string myID;
  std::vector<std::string> otherIDs;

  // The contact hooks of both physics kinds; `other` is the other collider.
  void OnTriggerEnter2D(Object* other);
  void OnTriggerEnter(Object* other);
  void RemapRefs(const RefRemap& remap) override {
    for (auto& t : triggers) remap(t);
  }

  static void RegisterMessages();

 private:
  void TriggerAll();
};

}  // namespace game
