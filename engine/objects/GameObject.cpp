/*
 * Builds objects with their component lists, switches their activity, and answers lookups by name
 * or tag and calls by method name. An object and its transform are made together, and the tree
 * itself lives in the transforms' parent and child lists, so a walk steps from object to transform
 * and back. Scene-wide searches take the loaded scenes in order and walk the subtree of each root.
 * Activity changes and added behaviours are handed to World once the object's own fields are set.
 */
#include "engine/objects/GameObject.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/objects/Messages.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/ScratchList.h"
#include "engine/objects/World.h"

namespace engine {

using detail::World;

Transform* ObjectsAccess::NewTransform(bool rect) { return rect ? new RectTransform() : new Transform(); }

GameObject::GameObject(std::string n) : Object(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) { return CreateWith(name, parent, false); }
GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) { return CreateWith(name, parent, true); }

GameObject* GameObject::CreateWith(const std::string& name, Transform* parent, bool rect) {
  GameObject* go = World::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(name)));
  Transform* t = ObjectsAccess::NewTransform(rect);
  t->name = name;
  t->gameObject_ = go;
  go->transform_ = t;
  // The list owns the transform from here on and transform_ only points at it. It must be the
  // first entry, because AddTransformKind replaces components_[0].
  go->components_.emplace_back(t);
  // A dead parent counts as none, so the object then becomes a scene root, or stays dormant while
  // dormantDepth is above 0.
  if (parent && parent->IsAlive()) {
    GameObject* p = parent->gameObject();
    // Under a dormant parent this copies a null scene, which makes the child dormant too.
    go->scene_ = p->scene_;
    t->parent_ = parent;
    parent->children_.push_back(t);
    go->activeInHierarchy_ = p->activeInHierarchy_;
  } else if (World::Get().dormantDepth == 0) {
    go->scene_ = detail::ActiveSceneData();
    if (go->scene_) go->scene_->roots.push_back(go);
  }
  return go;
}

void GameObject::SetActive(bool value) {
  // Setting the value it already has ends here, so no Sync runs for it.
  if (value == activeSelf_ || !IsAlive()) return;
  activeSelf_ = value;
  World::Get().Sync(this);
}

Scene GameObject::scene() const {
  Scene s;
  if (scene_) {
    s.handle = scene_->handle;
    s.name = scene_->name;
  }
  return s;
}

GameObject* GameObject::ParentObject() const {
  return transform_ && transform_->parent_ ? transform_->parent_->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
  std::vector<GameObject*> out;
  SubtreeInto(out, includeInactive);
  return out;
}

void GameObject::SubtreeInto(std::vector<GameObject*>& out, bool includeInactive) const {
  out.clear();
  if (!includeInactive && !activeInHierarchy_) return;
  ScratchList<const GameObject*> stack;
  stack->push_back(this);
  while (!stack->empty()) {
    const GameObject* g = stack->back();
    stack->pop_back();
    out.push_back(const_cast<GameObject*>(g));
    const auto& kids = g->transform_->children_;
    // Children are pushed last to first so that the first is popped next: with children A and B
    // the stack gets B, then A, and A's whole subtree comes out before B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      GameObject* c = (*it)->gameObject();
      if (c && (includeInactive || c->activeInHierarchy_)) stack->push_back(c);
    }
  }
}

void GameObject::SetCallbacks(Behaviour& b, uint8_t mask) { ObjectsAccess::callbacks(b) = mask; }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->name = name;
  components_.push_back(std::move(component));
  // By now the owner and name are set and the component is in the list, so callbacks started by
  // the sync can already find it through the object.
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    World::Get().RegisterBehaviour(b);
    World::Get().SyncBehaviour(b);
  }
}

Component* GameObject::AddTransformKind(const std::type_info& type) {
  bool wantRect = type == typeid(RectTransform);
  // A request for a plain Transform ends here with null. A request for a RectTransform ends here
  // only if there is one already, and that one is returned.
  if (!wantRect || dynamic_cast<RectTransform*>(transform_)) {
    Debug::LogError("Can't add a " + detail::SimpleTypeName(type) + " to " + name + ": it already has one");
    return wantRect ? transform_ : nullptr;
  }
  // Swap the plain transform for a RectTransform in place.
  Transform* old = transform_;
  Transform* t = ObjectsAccess::NewTransform(true);
  t->name = name;
  t->gameObject_ = this;
  t->CopyPoseFrom(*old);
  t->parent_ = old->parent_;
  t->children_ = old->children_;
  // Both directions of each link must move to the new transform: the children's parent pointers
  // here, and the parent's child entry next, replaced where it stands so the sibling order is
  // unchanged.
  for (Transform* child : t->children_) child->parent_ = t;
  if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
  old->children_.clear();
  old->parent_ = nullptr;
  old->MarkDestroyed();
  // The move leaves components_[0] null, and loops over the list dereference each entry, so the
  // slot is refilled at once.
  World::Get().Bury(std::move(components_[0]));
  components_[0].reset(t);
  transform_ = t;
  return t;
}

std::vector<Component*> GameObject::GetAllComponents() const {
  std::vector<Component*> out;
  for (auto& c : components_)
    if (c->IsAlive()) out.push_back(c.get());
  return out;
}

namespace {
template <class Pred>
void ForEachLive(Pred&& pred) {
  for (detail::SceneData* s : detail::LoadedScenes()) {
    // The roots are copied, and Subtree returns a list of its own, so a callback may change the
    // scene's lists during the walk. A false from pred ends the search across all scenes, not just
    // this one.
    auto roots = s->roots;
    for (GameObject* r : roots)
      for (GameObject* g : r->Subtree(true))
        if (!pred(g)) return;
  }
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
  // "Root/Child/Leaf" walks a path from a root object ("/Root/..." too).
  std::string path = !name.empty() && name[0] == '/' ? name.substr(1) : name;
  if (auto slash = path.find('/'); slash != std::string::npos) {
    // "Canvas/Panel/Title" splits into the root name "Canvas" and the rest "Panel/Title", which
    // the root's transform resolves.
    std::string rootName = path.substr(0, slash), rest = path.substr(slash + 1);
    for (detail::SceneData* s : detail::LoadedScenes()) {
      for (GameObject* r : s->roots) {
        // Roots may share a name, so a root without an active match for the rest doesn't end the
        // search; the next one is tried.
        if (!r->IsAlive() || r->name != rootName) continue;
        Transform* t = r->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
      }
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  ForEachLive([&](GameObject* g) {
    if (g->IsAlive() && g->activeInHierarchy() && g->name == name) {
      found = g;
      return false;
    }
    return true;
  });
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
  GameObject* found = nullptr;
  ForEachLive([&](GameObject* g) {
    if (g->IsAlive() && g->activeInHierarchy() && g->tag == t) {
      found = g;
      return false;
    }
    return true;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
  std::vector<GameObject*> out;
  ForEachLive([&](GameObject* g) {
    if (g->IsAlive() && g->activeInHierarchy() && g->tag == t) out.push_back(g);
    return true;
  });
  return out;
}

bool GameObject::SendMessage(const std::string& method, const MessageArg& arg, SendMessageOptions options) const {
  bool handled = false;
  if (IsAlive() && activeInHierarchy_) {
    // The components there when the message was sent.
    ScratchList<Component*> components;
    for (auto& c : components_)
      if (c->IsAlive()) components->push_back(c.get());
    for (Component* c : *components) {
      // An earlier receiver may have destroyed this one since the list was made.
      if (!c->IsAlive()) continue;
      // Invoke stands before the || so that it runs for each component; the other way round, the
      // first one to handle the message would keep it from the rest.
      GuardedCall(c, [&] { handled = Messages::Invoke(c, method, arg) || handled; });
    }
  }
  // An inactive or dead object gets here with handled still false, so it logs the error too when a
  // receiver is required.
  if (!handled && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessage " + method + " has no receiver!");
  return handled;
}

// ---- Component ----

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
  // The function returns a reference, so the empty tag needs storage that outlives the call.
  static const std::string none;
  return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->tag == t; }

bool Component::SendMessage(const std::string& method, const MessageArg& arg, SendMessageOptions options) const {
  return gameObject_ ? gameObject_->SendMessage(method, arg, options) : false;
}

// AddComponent sets cloner_ for copy-constructible types that don't declare CopiesItself. Without
// one the result is null, and CopyNode logs the component and leaves it out.
std::unique_ptr<Component> Component::Clone() const { return cloner_ ? cloner_(*this) : nullptr; }

}  // namespace engine
