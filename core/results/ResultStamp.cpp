/*
 * Keeps a rating stamp at zero size until the clear count is no longer active, then grows it into
 * place once. OnEnable rearms it, Update watches the counter, and Land starts the tween.
 */
#include "core/results/ResultStamp.h"

#include "core/results/KezGameResult.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

using namespace engine;

namespace {
// Grown to its size, never past it: the room it stands in is its largest.
constexpr float kLandFrom = 0.3f;
constexpr float kLandTime = 0.25f;
}  // namespace

void ResultStamp::OnEnable() {
  landed_ = false;
  Transform* t = face.get();
  if (!t) return;
  t->gameObject()->SetActive(Shows());
  t->localScale = Vector3(0, 0, 1);
  // Run at once, so a stamp with no active counter lands without waiting for the next frame.
  Update();
}

bool ResultStamp::Shows() const { return roomy && !(unratedShowsNone && !KezGameResult::PlayRated()); }

void ResultStamp::Update() {
  // Stands before the landed_ check so that a change of roomy still shows or hides the face after
  // landing.
  if (Transform* t = face.get())
    if (t->gameObject()->activeSelf() != Shows()) t->gameObject()->SetActive(Shows());
  if (landed_) return;
  GameObject* count = counter.get();
  if (count && count->activeInHierarchy()) return;
  Land();
}

void ResultStamp::Land() {
  landed_ = true;
  Transform* t = face.get();
  if (!t) return;
  t->localScale = Vector3(kLandFrom, kLandFrom, 1);
  Tweens::Scale(t, Vector3(1, 1, 1), kLandTime)->SetEase(Ease::OutQuad);
}

void ResultStamp::RemapRefs(const RefRemap& remap) {
  remap(counter);
  remap(face);
}

}  // namespace game
