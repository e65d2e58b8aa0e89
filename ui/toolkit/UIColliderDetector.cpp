/*
 * Keeps a list of enabled detectors and compares them in pairs on each fixed step to find overlaps
 * that have just begun. A pair counts only if the first has triggers and lists the second's myID
 * among its otherIDs. The first then remembers the second in otherColliders, which keeps a lasting
 * overlap quiet until the boxes part.
 */
#include "ui/toolkit/UIColliderDetector.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace game {

void UIColliderDetector::Start() { boxCollider = gameObject()->GetComponent<BoxCollider2D>(); }

void UIColliderDetector::OnEnable() {
  if (auto* m = UIColliderDetectorManager::Instance()) m->RegistorDetector(this);
}

void UIColliderDetector::OnDisable() {
  if (auto* m = UIColliderDetectorManager::live.get()) m->UnRegistorDetector(this);
}

void UIColliderDetector::OnTrigger() {
  // A copy: a trigger may change the list.
  auto fire = triggers;
  for (auto& t : fire)
    if (t) t->Trigger();
}

void UIColliderDetectorManager::RegistorDetector(UIColliderDetector* detector) {
  // A detector entered twice would get past the i == j test below and be compared with itself.
  for (const auto& d : detectors)
    if (d.get() == detector) return;
  detectors.emplace_back(detector);
}

void UIColliderDetectorManager::UnRegistorDetector(UIColliderDetector* detector) {
  std::erase_if(detectors, [detector](const Ref<UIColliderDetector>& d) { return d.get() == detector; });
}

bool UIColliderDetectorManager::IsOverlapping(const UIColliderDetector& first, const UIColliderDetector& second) {
  if (!first.boxCollider || !second.boxCollider) return false;
  const Bounds a = first.boxCollider->bounds(), b = second.boxCollider->bounds();
  const Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
  // Only x and y count, not depth. Spans 0 to 10 and 10 to 20 fail, because 10 > 10 is false.
  return amax.x > bmin.x && bmax.x > amin.x && amax.y > bmin.y && bmax.y > amin.y;
}

void UIColliderDetectorManager::FixedUpdate() {
  // Positions are read anew for every comparison: triggers may add or
  // remove detectors mid-pass, and the pass goes on over the changed list.
  for (size_t i = 0; i < detectors.size(); ++i) {
    // Both orders of a pair are visited, since watching is one-way: a may list b's ID without b
    // listing a's.
    for (size_t j = 0; j < detectors.size(); ++j) {
      // A trigger fired in this inner loop can shrink the list below i, which the loop's own
      // condition does not test.
      if (i >= detectors.size()) return;
      if (i == j) continue;
      UIColliderDetector* a = detectors[i].get();
      UIColliderDetector* b = detectors[j].get();
      if (!a || !b || a->triggers.empty()) continue;
      if (std::find(a->otherIDs.begin(), a->otherIDs.end(), b->myID) == a->otherIDs.end()) continue;
      // A detector without a collider skips its pairs.
      if (!a->boxCollider || !b->boxCollider) continue;
      auto& seen = a->otherColliders;
      auto it = std::find_if(seen.begin(), seen.end(), [b](const Ref<UIColliderDetector>& d) { return d.get() == b; });
      if (!IsOverlapping(*a, *b)) {
        // Forgetting b here lets the next overlap fire again.
        if (it != seen.end()) seen.erase(it);
        continue;
      }
      if (it != seen.end()) continue;
      // Taken before the triggers run, since those may destroy either detector; keepA is tested
      // before a's list is touched.
      Ref<UIColliderDetector> keepB(b);
      Ref<UIColliderDetector> keepA(a);
      a->OnTrigger();
      if (keepA) keepA->otherColliders.push_back(keepB);
    }
  }
}

}  // namespace game
