/*
 * Turns a stage character's calls into animator triggers and a tint on the skeleton's colour. The
 * sing, hold, miss and idle calls return at once while isPlayingNamedAnimation is set; otherwise
 * they go through SetIfPresent. Awake finds the mesh renderer and Start the skeleton, so a colour
 * given earlier is only stored, and Start applies it.
 */
#include "content/characters/CharacterSkeletonAnimator.h"

#include "base/config/GameConfig.h"
#include "content/util/GameUtils.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"

namespace game {

using namespace engine;

// curAnim changes only when the animator has the trigger; false lets the caller try another one.
bool CharacterSkeletonAnimator::SetIfPresent(const std::string& trigger) {
  if (!GameUtils::HasAnimatorParameter(trigger, animator.get())) return false;
  animator->SetTrigger(trigger);
  curAnim = trigger;
  return true;
}

void CharacterSkeletonAnimator::SetTint(Color c) {
  // Before the form has started there is no skeleton to colour.
  if (Skeleton* s = skeleton()) s->color = c;
}

// A direction above 3 without its own trigger is retried once as its remainder by 4, so 6 falls
// back to 2. The retry is below 4 and cannot recurse again, and it does the tinting itself.
void CharacterSkeletonAnimator::Sing(int direction) {
  if (isPlayingNamedAnimation) return;
  Debug::Log("Call Sing :: " + std::to_string(direction));
  if (!SetIfPresent("Sing" + std::to_string(MapDirection(direction))) && direction > 3) {
    Sing(direction % 4);
    return;
  }
  if (color) SetTint(color->color());
}

void CharacterSkeletonAnimator::SingLongStart(int direction) {
  if (isPlayingNamedAnimation) return;
  ResetSingLongTriggers();
  if (!SetIfPresent("SingLongStart" + std::to_string(MapDirection(direction))) && direction > 3) {
    SingLongStart(direction % 4);
    return;
  }
  if (color) SetTint(color->color());
}

void CharacterSkeletonAnimator::SingLongEnd(int direction) {
  if (isPlayingNamedAnimation) return;
  ResetSingLongTriggers();
  if (!SetIfPresent("SingLongEnd" + std::to_string(MapDirection(direction))) && direction > 3)
    SingLongEnd(direction % 4);
}

// There is no fallback by remainder here, and the miss tint is applied even when no trigger
// exists. The stored colour is untouched, so the next Sing, SingLongStart or Idle can bring it
// back.
void CharacterSkeletonAnimator::MissNote(int direction) {
  if (isPlayingNamedAnimation) return;
  SetIfPresent("MissNote" + std::to_string(MapDirection(direction)));
  SetTint(colorChangeWhenMiss);
}

void CharacterSkeletonAnimator::Idle(int bpm) {
  if (isPlayingNamedAnimation) return;
  SetIfPresent("Idle");
  Character::UpdateAnimationSpeeds(static_cast<float>(bpm));
  if (color) SetTint(color->color());
}

void CharacterSkeletonAnimator::SetColor(const std::shared_ptr<KezColor>& c) {
  if (!c) return;
  color = c;
  SetTint(c->color());
}

// Changes only the skeleton's colour, not the stored one, so the next SetTint replaces this alpha
// with its own.
void CharacterSkeletonAnimator::SetAlpha(float a) {
  if (Skeleton* s = skeleton()) s->color.a = a;
}

float CharacterSkeletonAnimator::GetAlpha() const {
  const Skeleton* s = skeleton();
  return s ? s->color.a : 0.0f;
}

void CharacterSkeletonAnimator::SetSortingOrder(int order) {
  if (meshDrawer) meshDrawer->sortingOrder = order;
}

int CharacterSkeletonAnimator::GetSortingOrder() const { return meshDrawer ? meshDrawer->sortingOrder : 0; }

Vector3 CharacterSkeletonAnimator::GetCenterPosition() const {
  return meshDrawer ? meshDrawer->bounds().center : transform()->position();
}

Vector3 CharacterSkeletonAnimator::GetLeftPosition() const {
  return GetCenterPosition() + Vector3(-1, 0, 0) * offsetShowCam;
}

Vector3 CharacterSkeletonAnimator::GetRightPosition() const {
  return GetCenterPosition() + Vector3(1, 0, 0) * offsetShowCam;
}

Vector3 CharacterSkeletonAnimator::GetBottomPosition() const {
  if (!meshDrawer) return transform()->position();
  const Bounds b = meshDrawer->bounds();
  return b.center + Vector3(0, -1, 0) * b.extents.y;
}

Vector3 CharacterSkeletonAnimator::GetFootPosition() const {
  return footTranform ? footTranform->position() : transform()->position();
}

// Moves the transform so that the foot, not the origin, lands on p. With the transform at (0, 0),
// the foot at (0, -2) and p at (5, 0), the transform goes to (5, 2).
void CharacterSkeletonAnimator::SetPosition(Vector3 p) {
  const Vector3 current = transform()->position();
  transform()->set_position(p - (GetFootPosition() - current));
}

Vector3 CharacterSkeletonAnimator::GetFocusScale() const {
  const float s = focusCameraTranform ? focusScale : 1.0f;
  return Vector3(s, s, s);
}

void CharacterSkeletonAnimator::Awake() {
  // Replaces the sprite character's set-up: there is no sprite to prepare.
  if (!color) color = std::make_shared<KezColor>();
  meshDrawer = GetComponent<MeshRenderer>();
}

void CharacterSkeletonAnimator::Start() {
  skeletonAnimation = GetComponent<SkeletonAnimation>();
  if (meshDrawer) meshDrawer->set_enabled(GameConfig::IS_SHOW_CHARACTER > 0);
  if (color) SetTint(color->color());
}

}  // namespace game
