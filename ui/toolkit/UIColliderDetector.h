#pragma once
// Screen elements that fire their triggers when a watched element starts to
// overlap them. One manager tests the registered boxes on every physics
// step; each new overlap fires once, and parting is silent.
#include <string>
#include <vector>

#include "base/singletons/Singleton.h"
#include "core/timing/DoTrigger.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/Collider2D.h"

namespace game {

class UIColliderDetector : public Behaviour {
 public:
  std::string TypeName() const override { return "UIColliderDetector"; }
  Ref<BoxCollider2D> boxCollider;
  std::vector<Ref<DoTrigger>> triggers;
  std::string myID;
  std::vector<std::string> otherIDs;
  std::vector<Ref<UIColliderDetector>> otherColliders;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTrigger();
  void RemapRefs(const RefRemap& remap) override {
    remap(boxCollider);
    for (auto& t : triggers) remap(t);
  }
};

class UIColliderDetectorManager : public Singleton<UIColliderDetectorManager> {
 public:
  std::string TypeName() const override { return "UIColliderDetectorManager"; }
  std::vector<Ref<UIColliderDetector>> detectors;

  void RegistorDetector(UIColliderDetector* detector);
  void UnRegistorDetector(UIColliderDetector* detector);
  void FixedUpdate() override;
  void Awake() override {
    Singleton::Awake();
    live = this;
  }
  void OnDestroy() override {
    if (live.get() == this) live = nullptr;
  }
  // The manager that exists, made by nobody: a detector leaving the screen
  // does not bring one into being.
  static inline Ref<UIColliderDetectorManager> live;
  // Strict: boxes that only touch do not overlap. A detector without a
  // collider overlaps nothing.
  static bool IsOverlapping(const UIColliderDetector& first, const UIColliderDetector& second);
};

}  // namespace game
