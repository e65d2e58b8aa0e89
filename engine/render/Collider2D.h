#pragma once
// Flat colliders and the point and ray queries the game makes against them.
#include <limits>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Registered.h"

namespace engine {

class Collider2D : public Behaviour, public Registered<Collider2D> {
 public:
  Vector2 offset;
  bool isTrigger = false;

  // World-space axis-aligned box around the collider.
  virtual Bounds bounds() const = 0;
  // Whether a world point lies inside (edges included).
  virtual bool OverlapPoint(Vector2 point) const = 0;
  // Distance along a world ray (unit direction) to the collider's edge, or
  // none; an origin inside hits at 0.
  virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                       Vector2& normal) const = 0;
  // Whether two colliders touch: strict overlap of their boxes (circles
  // against circles by distance).
  bool Overlaps(const Collider2D& other) const;

  // Joins the contact checks of the fixed steps.
  void OnEnable() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
};

class BoxCollider2D : public CopyableComponent<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1, 1};
  Bounds bounds() const override;
  bool OverlapPoint(Vector2 point) const override;
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const override;
};

class CircleCollider2D : public CopyableComponent<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;
  Bounds bounds() const override;
  bool OverlapPoint(Vector2 point) const override;
  bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const override;

 private:
  float WorldRadius() const;
  Vector2 WorldCenter() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
  static constexpr int AllLayers = -1;

  // Enabled colliders on active objects whose layer is in the mask, scene order.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
  static void OverlapPointAllInto(std::vector<Collider2D*>& out, Vector2 point, int layerMask = DefaultRaycastLayers);
  // Every collider the ray meets, nearest first. A zero direction gives the
  // colliders under the origin (a tap through an orthographic camera).
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers);
  // The same into a list the caller keeps (emptied first): a tap allocates
  // nothing once the list has grown.
  static void RaycastAllInto(std::vector<RaycastHit2D>& out, Vector2 origin, Vector2 direction,
                             float distance = std::numeric_limits<float>::infinity(),
                             int layerMask = DefaultRaycastLayers);
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = DefaultRaycastLayers);

  // Trigger contacts, checked once per fixed step after FixedUpdate: a pair
  // of enabled colliders, at least one a trigger, that starts to overlap gets
  // "OnTriggerEnter2D" and one that stops gets "OnTriggerExit2D", sent to both
  // objects with the other collider (methods registered with Messages).
  static void Step();
  static void ResetContacts();
  // Mouse button 0 (or the first touch) pressed over a collider seen by the
  // main camera sends "OnMouseDown" to its object; the release of that press
  // sends "OnMouseUp" there, and "OnMouseUpAsButton" when still over it. The
  // input stage calls it after sampling.
  static void ProcessMouse();
};

}  // namespace engine
