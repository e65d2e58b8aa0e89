#include "core/taps/TouchEffect.h"

#include "engine/math/Random.h"
#include "engine/objects/Transform.h"

namespace game {

using namespace engine;

namespace {
// Negative lanes fold onto 0..3 as well, never to a negative index.
int FoldTouchLane(int lane) { return ((lane % 4) + 4) % 4; }
}  // namespace

int TouchEffect::PickEntry(size_t count, int lane) {
  if (count == 8) return lane + 4 * Random::Range(0, 2);
  return lane >= 0 && static_cast<size_t>(lane) < count ? lane : -1;
}

void TouchEffect::Fire(const std::vector<Ref<DoTrigger>>& list, int index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
  if (list[static_cast<size_t>(index)]) list[static_cast<size_t>(index)]->Trigger();
}

void TouchEffect::Play(int lane) {
  lane = FoldTouchLane(lane);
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

void TouchEffect::Stop(int lane) { Fire(listTriggerStop, lane); }

void TouchEffect::SetColorId(int lane) {
  if (!particle || lane < 0 || static_cast<size_t>(lane) >= colorLane.size()) return;
  particle->main.startColor = MinMaxGradient(colorLane[static_cast<size_t>(lane)]);
}

void TouchEffect::SetEffectDirection(bool flip) {
  if (particle) particle->transform()->localScale = flip ? Vector3(1, -1, 1) : Vector3(1, 1, 1);
}

}  // namespace game
