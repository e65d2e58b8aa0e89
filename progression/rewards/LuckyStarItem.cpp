#include "progression/rewards/LuckyStarItem.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace game {
using namespace engine;

void LuckyStarItem::Start() {
  if (started_) return;
  started_ = true;
  baseScale_ = transform()->localScale;
  if (BPMTick* beats = ticker.get()) beats->Add(gameObject());
  velocity = Vector3(0, -(noteSpeed ? noteSpeed() : 0) * speedRate, 0);
}

void LuckyStarItem::Init(const LuckyItemInfo& settings) {
  if (!started_) Start();
  LuckyItem::Init(settings);
  beatCount = 0;
  // A star of an earlier life comes back at its full size, wherever its
  // last hop stopped.
  transform()->localScale = baseScale_;
  shift_ = lineShift ? lineShift() : 0;
  Vector3 at(0, defaultPosY + shift_, 0);
  const int count = static_cast<int>(lanes.size());
  if (count > 0) {
    currentLane = Random::Range(0, count);
    if (Transform* lane = lanes[static_cast<size_t>(currentLane)].get()) at.x = lane->position().x;
  }
  transform()->set_position(at);
  if (SpriteRenderer* p = picture.get()) p->set_enabled(true);
  gameObject()->SetActive(true);
}

void LuckyStarItem::Tick(int32_t /*bpm*/) {
  if (!isStarted) return;
  if (++beatCount < numBpmChangeLane) return;
  beatCount = 0;
  ChangeLane();
}

void LuckyStarItem::ChangeLane() {
  // Sideways play keeps a star on its lane.
  if (IsLandscapeMode(gameMode)) return;
  const int count = static_cast<int>(lanes.size());
  if (count < 2) return;
  // The edges turn back inwards; a middle lane goes either way.
  int next = 0;
  if (currentLane <= 0) next = 1;
  else if (currentLane >= count - 1) next = count - 2;
  else next = currentLane + (Random::Range(0, 2) == 0 ? -1 : 1);
  Transform* lane = lanes[static_cast<size_t>(next)].get();
  if (!lane) return;
  velocity.x = next > currentLane ? speedChangeLane : -speedChangeLane;
  velocity.z = 0;
  currentLane = next;
  targetX = lane->position().x;
}

void LuckyStarItem::OnActivate() {
  if (isActivated) return;
  // Caught: off the field, to the health bar, pulsing there while it lasts.
  // The flight is the star's own motion: a catch mid-song makes no tweens.
  isStarted = false;
  Transform* t = transform();
  flightFrom_ = t->position();
  flightTo_ = anchor ? anchor() : flightFrom_;
  if (gameMode == GameMode::Challenge) flightTo_.y -= 0.8f;
  scaleFrom_ = t->localScale;
  caughtFor_ = 0;
  if (engine::AudioSource* sound = activateSoundEff.get(); sound && sound->clip()) sound->Play();
  LuckyItem::OnActivate();
}

void LuckyStarItem::FlyAndPulse(float dt) {
  caughtFor_ += dt;
  Transform* t = transform();
  const Vector3 half = baseScale_ * 0.5f;
  if (caughtFor_ < kFlight) {
    const float k = caughtFor_ / kFlight;
    t->set_position(flightFrom_ + (flightTo_ - flightFrom_) * k);
    t->localScale = scaleFrom_ + (half - scaleFrom_) * k;
    return;
  }
  t->set_position(flightTo_);
  // 0.5 to 0.7 of its size in 0.2 s and back, over and over.
  const float phase = std::fmod(caughtFor_ - kFlight, 2 * kPulse);
  const float k = phase < kPulse ? phase / kPulse : 2 - phase / kPulse;
  t->localScale = half + (baseScale_ * 0.7f - half) * k;
}

void LuckyStarItem::OnFinishActivating() {
  if (SpriteRenderer* p = picture.get()) p->set_enabled(false);
  gameObject()->SetActive(false);
}

void LuckyStarItem::Update() {
  LuckyItem::Update();
  if (isActivated) FlyAndPulse(Time::deltaTime());
  if (!isStarted) return;
  const float dt = Time::deltaTime();
  Vector3 at = transform()->position() + velocity * dt;
  // Over its new lane: it stops there rather than past it.
  if ((velocity.x > 0 && at.x >= targetX) || (velocity.x < 0 && at.x < targetX)) {
    at.x = targetX;
    velocity.x = 0;
    velocity.z = 0;
  }
  transform()->set_position(at);
  if (at.y < kBottomY + shift_) End();
}

}  // namespace game
