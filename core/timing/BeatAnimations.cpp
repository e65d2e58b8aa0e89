/*
 * Plays clips from a list, pulses an object's size on the beat and removes a star the player
 * touches, leaving an effect behind. A pulse needs Awake to have stored the resting size before
 * the first Tick.
 */
#include "core/timing/BeatAnimations.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Messages.h"
#include "engine/objects/WhileAlive.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

void AnimationClipTrigger::Trigger() {
  if (numAnimationRandom < 1) {
    for (auto& a : animations)
      if (a) a->Play();
    return;
  }
  std::vector<Ref<Animation>> shuffled = animations;
  // Shuffling a copy keeps the scene's order. With 5 clips and a count of 2, the copy's first two
  // entries play, so no entry is drawn twice.
  ShuffleInPlace(shuffled);
  numAnimationRandom = std::min<int32_t>(numAnimationRandom, static_cast<int32_t>(shuffled.size()));
  for (int32_t i = 0; i < numAnimationRandom; ++i)
    if (auto& a = shuffled[static_cast<size_t>(i)]) a->Play();
}

void ImageScaleTick::Awake() {
  Vector3 s = transform()->localScale;
  restScale = Vector2(s.x, s.y);
}

void ImageScaleTick::Tick(int32_t) {
  // Back to the resting size first, so a beat that lands mid-pulse doesn't build on a half-changed
  // one. Out and back take time seconds each, 1 second in all at the default 0.5.
  transform()->localScale = Vector3(restScale.x, restScale.y, 0);
  Tweens::Scale(transform(), Vector3(scale.x, scale.y, 0), time)
      ->OnComplete(engine::WhileAlive(this, &ImageScaleTick::ScaleBack));
}

void ImageScaleTick::ScaleBack() { Tweens::Scale(transform(), Vector3(restScale.x, restScale.y, 0), time); }

void Star::OnTriggerEnter2D(Object* other) {
  // The message may carry a component or the game object itself.
  auto* comp = dynamic_cast<Component*>(other);
  GameObject* go = comp ? comp->gameObject() : dynamic_cast<GameObject*>(other);
  if (go == nullptr || !go->CompareTag("Player")) return;
  if (collectedEffect) {
    GameObject* fx = Object::Instantiate(collectedEffect.get(), transform()->position(),
                                         Quaternion::Euler(-90.0f, 0.0f, 0.0f), nullptr);
    if (fx) Object::Destroy(fx, 3.0f);
  }
  Object::Destroy(gameObject());
}

void Star::RegisterMessages() {
  static const bool once = Messages::Register<Star, Object*>("OnTriggerEnter2D", &Star::OnTriggerEnter2D);
  (void)once;
}

}  // namespace game
