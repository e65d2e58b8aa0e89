/*
 * Hands out references to private fields, so callers read and change object state in place.
 * Nothing is checked and no other field follows a write: a caller that changes a transform's
 * parent must also update the children lists itself. A reference is good only while its object
 * exists.
 */
#pragma once
// Engine-internal access to the private state of objects, for the registry,
// the loop, scenes and Instantiate. Not for game code.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace engine {

struct ObjectsAccess {
  static bool& activeSelf(GameObject& g) { return g.activeSelf_; }
  static bool& activeInHierarchy(GameObject& g) { return g.activeInHierarchy_; }
  static bool& kept(GameObject& g) { return g.kept_; }
  static detail::SceneData*& scene(GameObject& g) { return g.scene_; }
  static Transform*& transform(GameObject& g) { return g.transform_; }
  // The list owns its components: erasing an entry deletes that component.
  static std::vector<std::unique_ptr<Component>>& components(GameObject& g) { return g.components_; }
  static GameObject*& owner(Component& c) { return c.gameObject_; }

  static bool& awoken(Behaviour& b) { return b.awoken_; }
  static bool& enabled(Behaviour& b) { return b.enabled_; }
  static bool& enableDelivered(Behaviour& b) { return b.enableDelivered_; }
  static bool& started(Behaviour& b) { return b.started_; }
  static bool& startQueued(Behaviour& b) { return b.startQueued_; }
  static bool& destroyCalled(Behaviour& b) { return b.destroyCalled_; }
  static size_t& slot(Behaviour& b) { return b.slot_; }
  static uint8_t& callbacks(Behaviour& b) { return b.callbacks_; }
  // The index is not checked, so list must lie within callSlots_.
  static size_t& callSlot(Behaviour& b, int list) { return b.callSlots_[list]; }
  static std::vector<std::shared_ptr<detail::RoutineEntry>>& routines(Behaviour& b) { return b.routines_; }

  static Transform*& parent(Transform& t) { return t.parent_; }
  // Plain pointers: removing one here does not delete the child.
  static std::vector<Transform*>& children(Transform& t) { return t.children_; }

  static Transform* NewTransform(bool rect);
};

}  // namespace engine
