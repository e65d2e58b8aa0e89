/*
 * Spawns a fading copy of the subject at a fixed pace while the component updates. Each spawn
 * takes an echo from the pool, or clones the subject when none is free, then resets its transform
 * and look from the subject as it is now, since a pooled echo still carries the end state of its
 * last run. Tweens then move, scale and fade it, and the end of the fade hands it back to the
 * pool.
 */
#include "core/music/EchoFX.h"

#include "engine/objects/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/WidgetTweens.h"

namespace game {

EchoFX::EchoFX(const EchoFX& other)
    : CopyableComponent<EchoFX, Behaviour>(other),
      timeBtwSpawns(other.timeBtwSpawns),
      spawnTimer(other.spawnTimer),
      timeExist(other.timeExist),
      colorChange(other.colorChange),
      subject(other.subject),
      scaleTarget(other.scaleTarget),
      timeScale(other.timeScale),
      material(other.material),
      relativePositionTarget(other.relativePositionTarget),
      timeMove(other.timeMove) {}

void EchoFX::Update() {
  spawnTimer += Time::deltaTime();
  // At most one echo a frame, and the overshoot is dropped: with 0.1 s between spawns, a 0.25 s
  // frame gives one echo and restarts from 0.
  if (spawnTimer > timeBtwSpawns) {
    SpawnEcho();
    spawnTimer = 0;
  }
}

GameObject* EchoFX::GetEchoObject() {
  GameObject* source = subject.get();
  if (!source) return nullptr;
  if (GameObject* pooled = echoPool.Get(true)) return pooled;
  GameObject* echo = Object::Instantiate(source, source->transform()->parent());
  if (!echo) return nullptr;
  // An echo of an object that makes echoes must not make echoes of its own.
  for (EchoFX* own : echo->GetComponentsInChildren<EchoFX>(true)) Object::DestroyImmediate(own);
  auto* echoRenderer = echo->GetComponent<SpriteRenderer>();
  const auto* subjectRenderer = source->GetComponent<SpriteRenderer>();
  // One below the subject, so the echo draws behind it. It is set only on creation, so a reused
  // echo keeps this order.
  if (echoRenderer && subjectRenderer) echoRenderer->sortingOrder = subjectRenderer->sortingOrder - 1;
  echoPool.AddInUse(echo);
  return echo;
}

void EchoFX::SpawnEcho() {
  GameObject* echo = GetEchoObject();
  if (!echo) return;
  GameObject* source = subject.get();
  Transform* t = echo->transform();
  t->localScale = source->transform()->localScale;
  t->set_rotation(source->transform()->rotation());
  t->localPosition = source->transform()->localPosition;
  if (timeMove == -1) timeMove = timeExist;
  Tweens::LocalMove(
      t, Vector3(t->localPosition.x + relativePositionTarget.x, t->localPosition.y + relativePositionTarget.y, 0),
      timeMove);
  auto* echoRenderer = echo->GetComponent<SpriteRenderer>();
  const auto* subjectRenderer = source->GetComponent<SpriteRenderer>();
  if (echoRenderer) {
    echoRenderer->color =
        Color(colorChange.r / 255.0f, colorChange.g / 255.0f, colorChange.b / 255.0f, colorChange.a / 255.0f);
    if (subjectRenderer) {
      echoRenderer->sprite = subjectRenderer->sprite;
      echoRenderer->set_sharedMaterial(material ? material : subjectRenderer->sharedMaterial());
    }
  }
  if (timeScale == -1) timeScale = timeExist;
  if (scaleTarget != -1) Tweens::Scale(t, scaleTarget, timeScale);
  if (!echoRenderer) return;
  // Weak-style handles, looked up again when the fade ends: if either object is gone by then,
  // nothing is returned.
  Ref<GameObject> back(echo);
  Ref<EchoFX> self(this);
  Tweens::Fade(echoRenderer, 0, timeExist)->OnComplete([self, back] {
    EchoFX* fx = self.get();
    if (GameObject* e = back.get(); fx && e) fx->echoPool.Return(e, false);
  });
}

}  // namespace game
