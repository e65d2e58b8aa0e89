#pragma once
// Position, rotation and scale in a parent's space, plus the child list in
// sibling order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"

namespace engine {

class Transform : public Component {
 public:
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();

  Vector3 position() const;
  void set_position(Vector3 world);
  Quaternion rotation() const;
  void set_rotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void set_localEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
  // World scale as the product of the chain's scales (rotation ignored).
  Vector3 lossyScale() const;
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Transform* parent() const { return parent_; }
  void set_parent(Transform* p) { SetParent(p, true); }
  // worldPositionStays keeps the world pose; false keeps the local values.
  // A parent inside this object's own subtree is refused (error log).
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;
  // Rises whenever any object is set under another parent: a part that
  // keeps what it found above itself looks again only once this has moved.
  static uint64_t treeMoves() { return treeMoves_; }

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  // Direct child by name, or a path "a/b/c"; inactive children included.
  Transform* Find(const std::string& nameOrPath) const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return rotation().Inverse() * world; }
  void Translate(Vector3 delta) { localPosition += delta; }

  std::unique_ptr<Component> Clone() const override { return nullptr; }  // copied with its object

  // Copies the local pose (and layout fields of a RectTransform) from other.
  virtual void CopyPoseFrom(const Transform& other);

 protected:
  Transform() = default;

 private:
  friend class GameObject;
  friend struct ObjectsAccess;
  static inline uint64_t treeMoves_ = 1;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

// Layout fields of a UI object, kept as plain state.
class RectTransform : public Transform {
 public:
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};

  // Local rectangle: size from sizeDelta plus the anchors' share of the
  // parent's rect, placed by the pivot.
  Rect rect() const;
  void CopyPoseFrom(const Transform& other) override;

 protected:
  RectTransform() = default;

 private:
  friend class GameObject;
  friend struct ObjectsAccess;
};

}  // namespace engine
