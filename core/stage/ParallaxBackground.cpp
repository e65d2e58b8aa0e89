/*
 * Moves its layer by a share of each background move, measured from one late update to the next.
 * The position last seen is the shared state: Start sets the baseline, and LateUpdate takes the
 * difference from it and then advances it. While no background is held, LateUpdate runs Start
 * again, so a layer that starts before the background exists still picks it up.
 */
#include "core/stage/ParallaxBackground.h"

#include "core/stage/StageBackdrop.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

void ParallaxBackground::Start() {
  engine::Transform* background = StageBackdrop::Background();
  if (!background) return;
  backgroundTransform = engine::Ref<engine::Transform>(background);
  lastBackgroundPosition = backgroundTransform->position();
}

void ParallaxBackground::LateUpdate() {
  if (!StageBackdrop::InPlay()) return;
  // The retry sets the baseline to the background's present position, so a fresh pick-up gives a
  // difference of zero and no jump.
  if (!backgroundTransform) Start();
  if (!backgroundTransform) return;
  const engine::Vector3 now = backgroundTransform->position();
  const engine::Vector3 d = now - lastBackgroundPosition;
  engine::Transform* layer = transform();
  // With a multiplier of 0.5, a background move of 2 in x sets a target 1 further on, reached over
  // one frame's time.
  const float duration = engine::Time::deltaTime();
  // A still backdrop asks for no move: a tween to where the layer stands would change nothing.
  if (d.x != 0) engine::Tweens::MoveX(layer, layer->position().x + d.x * parallaxEffectMultiplier, duration, false);
  if (d.y != 0) engine::Tweens::MoveY(layer, layer->position().y + d.y * parallaxEffectMultiplier, duration, false);
  lastBackgroundPosition = now;
}

}  // namespace game
