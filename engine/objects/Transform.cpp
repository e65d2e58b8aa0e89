/*
 * Stores only local poses and works out world values by walking the parent chain on each call,
 * with no cache to refresh. SetParent moves a transform between child lists and scene root lists,
 * carries the scene pointer down the subtree, and leaves activation and its callbacks to
 * World::Sync. Sibling order is simply the order of the parent's child list or, for a root, of the
 * scene's roots.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/objects/ObjectsAccess.h"
#include "engine/objects/World.h"

namespace engine {

namespace {
// A zero divisor gives 0 instead of infinity or NaN, so an axis flattened by a zero scale comes
// back as 0.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::set_position(Vector3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::set_rotation(Quaternion world) {
  // World rotation is parent * local, so the parent's inverse must stand on the left.
  localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

// A loop up the chain, the same steps in the same order as a call per level.
Vector3 Transform::TransformPoint(Vector3 p) const {
  // Each level scales, rotates, then shifts, innermost first. Without rotation, point x = 1 in a
  // child at 3 with scale 1, under a parent at 10 with scale 2, gives 1 + 3 = 4, then 4 * 2 + 10 =
  // 18.
  for (const Transform* t = this; t; t = t->parent_)
    p = t->localRotation * Vector3::Scale(t->localScale, p) + t->localPosition;
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes the outermost level first, the reverse of TransformPoint: 18 becomes (18 - 10) / 2 = 4,
  // then 4 - 3 = 1.
  Vector3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
  v = localRotation.Inverse() * (v - localPosition);
  return {SafeDiv(v.x, localScale.x), SafeDiv(v.y, localScale.y), SafeDiv(v.z, localScale.z)};
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

// A transform counts as its own child, which is how SetParent also refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

namespace {
void SetSceneOfSubtree(GameObject* go, detail::SceneData* scene) {
  for (GameObject* g : go->Subtree(true)) ObjectsAccess::scene(*g) = scene;
}
}  // namespace

// A destroyed parent is treated as none, and setting the present parent again changes nothing and
// raises no callback.
void Transform::SetParent(Transform* p, bool worldPositionStays) {
  GameObject* go = gameObject();
  if (!go || !go->IsAlive()) return;
  if (p && !p->IsAlive()) p = nullptr;
  if (p == parent_) return;
  if (p && p->IsChildOf(this)) {
    Debug::LogError("Can't parent " + go->name + " under its own child " + p->gameObject()->name);
    return;
  }
  GameObject* newParentObject = p ? p->gameObject() : nullptr;
  detail::SceneData* oldScene = ObjectsAccess::scene(*go);
  // Without a new parent the object stays in its scene and becomes a root there.
  detail::SceneData* newScene = newParentObject ? ObjectsAccess::scene(*newParentObject) : oldScene;
  // Only scene to template is refused; a dormant object may move under a scene object and goes
  // live in Sync.
  if (oldScene && !newScene) {
    Debug::LogError("Can't parent the scene object " + go->name + " under a template");
    return;
  }
  // Read before relinking, because these getters follow parent_.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else if (oldScene) {
    auto& roots = oldScene->roots;
    roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  }
  parent_ = p;
  // Counted after the refusals, so only real moves make others look again.
  ++treeMoves_;
  if (p) {
    p->children_.push_back(this);
    ObjectsAccess::kept(*go) = false;
  } else if (newScene) {
    newScene->roots.push_back(go);
  }
  if (newScene != oldScene) SetSceneOfSubtree(go, newScene);

  if (worldPositionStays) {
    set_position(worldPos);
    set_rotation(worldRot);
    // World scale 6 under a parent of scale 3 becomes local scale 2.
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  // Comes last, so callbacks it triggers see the final parent, scene and pose.
  detail::World::Get().Sync(go);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform child out of bounds: " + std::to_string(index));
    return nullptr;
  }
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
  }
  GameObject* go = gameObject();
  detail::SceneData* s = go ? ObjectsAccess::scene(*go) : nullptr;
  if (!s) return 0;
  return static_cast<int>(std::find(s->roots.begin(), s->roots.end(), go) - s->roots.begin());
}

namespace {
template <class T>
void MoveInList(std::vector<T>& list, T item, int index) {
  // The index counts positions after the item is taken out: in A, B, C, moving A to 1 gives B, A,
  // C. Out-of-range values are clamped to the ends.
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  if (index < 0) index = 0;
  if (index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveInList(parent_->children_, this, index);
    return;
  }
  GameObject* go = gameObject();
  detail::SceneData* s = go ? ObjectsAccess::scene(*go) : nullptr;
  if (s) MoveInList(s->roots, go, index);
}

// Far beyond a real child count, so MoveInList clamps it to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // A copy, since SetParent erases from children_ during the loop.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

// Takes the first child with a matching name at each step and never backtracks: for "a/b" with two
// children named a, only the first is searched for b.
Transform* Transform::Find(const std::string& path) const {
  const Transform* at = this;
  size_t start = 0;
  while (at) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : at->children_) {
      if (c->gameObject() && c->gameObject()->name == part) {
        next = c;
        break;
      }
    }
    if (!next || slash == std::string::npos) return const_cast<Transform*>(next);
    at = next;
    start = slash + 1;
  }
  return nullptr;
}

void Transform::CopyPoseFrom(const Transform& other) {
  localPosition = other.localPosition;
  localRotation = other.localRotation;
  localScale = other.localScale;
}

Rect RectTransform::rect() const {
  Vector2 parentSize{0, 0};
  if (auto* pr = dynamic_cast<const RectTransform*>(parent())) parentSize = pr->rect().size();
  float w = sizeDelta.x + (anchorMax.x - anchorMin.x) * parentSize.x;
  float h = sizeDelta.y + (anchorMax.y - anchorMin.y) * parentSize.y;
  return Rect(-pivot.x * w, -pivot.y * h, w, h);
}

void RectTransform::CopyPoseFrom(const Transform& other) {
  Transform::CopyPoseFrom(other);
  // From a plain Transform only the pose is taken; the layout fields keep their values.
  if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
    anchoredPosition = r->anchoredPosition;
    sizeDelta = r->sizeDelta;
    anchorMin = r->anchorMin;
    anchorMax = r->anchorMax;
    pivot = r->pivot;
  }
}

}  // namespace engine
