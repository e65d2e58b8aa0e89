#include "ui/toolkit/ColliderDetector.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Messages.h"

namespace game {

void ColliderDetector::OnTriggerEnter2D(Object* other) {
  // Only the other collider's own object counts, not its parents.
  auto* collider = dynamic_cast<Component*>(other);
  GameObject* go = collider ? collider->gameObject() : nullptr;
  ColliderDetector* detector = go ? go->GetComponent<ColliderDetector>() : nullptr;
  if (!detector) return;
  if (std::find(otherIDs.begin(), otherIDs.end(), detector->myID) != otherIDs.end()) TriggerAll();
}

void ColliderDetector::OnTriggerEnter(Object* other) { OnTriggerEnter2D(other); }

void ColliderDetector::TriggerAll() {
  // An action may end this detector's object; the list is walked on a copy.
  const std::vector<Ref<DoTrigger>> actions = triggers;
  for (const auto& t : actions)
    if (DoTrigger* d = t.get()) d->Trigger();
}

void ColliderDetector::RegisterMessages() {
  static const bool once =
      Messages::Register<ColliderDetector, Object*>("OnTriggerEnter2D", &ColliderDetector::OnTriggerEnter2D) &&
      Messages::Register<ColliderDetector, Object*>("OnTriggerEnter", &ColliderDetector::OnTriggerEnter);
  (void)once;
}

}  // namespace game
