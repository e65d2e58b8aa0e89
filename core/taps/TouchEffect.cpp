/*
 * Play starts the fade clock, tints and plays the particles, and fires one trigger; Update then
 * fades the picture and deactivates the object when its time is up. Hold start and end only fire
 * triggers from their own lists. The clock is age_, where a negative value means idle.
 */
#include "core/taps/TouchEffect.h"

#include "engine/math/Random.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace game {

using namespace engine;

namespace {
// Negative lanes fold onto 0..3 as well, never to a negative index.
int FoldTouchLane(int lane) { return ((lane % 4) + 4) % 4; }
}  // namespace

int TouchEffect::PickEntry(size_t count, int lane) {
  // Expects a folded lane: lane 2 gives entry 2 or 6. Other counts are range checked, and Fire
  // ignores -1.
  if (count == 8) return lane + 4 * Random::Range(0, 2);
  return lane >= 0 && static_cast<size_t>(lane) < count ? lane : -1;
}

void TouchEffect::Fire(const std::vector<Ref<DoTrigger>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  if (list[static_cast<size_t>(index)]) list[static_cast<size_t>(index)]->Trigger();
}

void TouchEffect::Play(int lane) {
  lane = FoldTouchLane(lane);
  if (time > 0) {
    // Alpha is read only when idle; a replay in mid-fade would otherwise take the faded value as
    // the picture's own.
    if (age_ < 0)
      if (const auto* picture = GetComponent<SpriteRenderer>()) alpha_ = picture->color.a;
    age_ = 0;
    Fade(1);
  }
  if (particle) {
    SetColorId(lane);
    if (auto* own = GetComponent<ParticleSystem>()) own->Play();
  }
  Fire(listTrigger, PickEntry(listTrigger.size(), lane));
}

void TouchEffect::PlayLongStart(int lane) {
  lane = FoldTouchLane(lane);
  Fire(listTriggerLongStart, PickEntry(listTriggerLongStart.size(), lane));
}

void TouchEffect::PlayLongEnd(int lane) {
  lane = FoldTouchLane(lane);
  Fire(listTriggerLongEnd, PickEntry(listTriggerLongEnd.size(), lane));
}

void TouchEffect::Update() {
  if (age_ < 0) return;
  age_ += Time::deltaTime();
  if (age_ < time) {
    Fade(1 - age_ / time);
    return;
  }
  // Restores the alpha before hiding, so the next Play reads the full value. With alpha 0.8 and
  // time 1, age 0.25 shows 0.6.
  Fade(1);
  age_ = -1;
  gameObject()->SetActive(false);
}

void TouchEffect::Fade(float left) {
  if (auto* picture = GetComponent<SpriteRenderer>()) picture->color.a = alpha_ * left;
}

void TouchEffect::Stop(int lane) { Fire(listTriggerStop, lane); }

void TouchEffect::SetColorId(int lane) {
  if (!particle || lane < 0 || static_cast<size_t>(lane) >= colorLane.size()) return;
  particle->main.startColor = MinMaxGradient(colorLane[static_cast<size_t>(lane)]);
}

void TouchEffect::SetEffectDirection(bool flip) {
  if (particle) particle->transform()->localScale = flip ? Vector3(1, -1, 1) : Vector3(1, 1, 1);
}

}  // namespace game
