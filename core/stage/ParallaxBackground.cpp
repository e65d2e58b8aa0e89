#include "core/stage/ParallaxBackground.h"

#include "core/play/controller/GameController.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

void ParallaxBackground::Start() {
  GameController* play = GameController::THIS.get();
  if (!play || !play->background) return;
  backgroundTransform = play->background;
  lastBackgroundPosition = backgroundTransform->position();
}

void ParallaxBackground::LateUpdate() {
  if (!GameController::THIS) return;
  if (!backgroundTransform) Start();
  if (!backgroundTransform) return;
  const engine::Vector3 now = backgroundTransform->position();
  const engine::Vector3 d = now - lastBackgroundPosition;
  engine::Transform* layer = transform();
  const float duration = engine::Time::deltaTime();
  engine::Tweens::MoveX(layer, layer->position().x + d.x * parallaxEffectMultiplier, duration, false);
  engine::Tweens::MoveY(layer, layer->position().y + d.y * parallaxEffectMultiplier, duration, false);
  lastBackgroundPosition = now;
}

}  // namespace game
