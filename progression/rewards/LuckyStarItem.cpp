#include "progression/rewards/LuckyStarItem.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "progression/rewards/LuckyItemAnchor.h"
#include "ui/sceneflow/SceneFlowServices.h"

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
  Tweens::Kill(Ref<Transform>(transform()));
  // A star of an earlier life comes back at its full size, wherever its
  // last hop stopped.
  transform()->localScale = baseScale_;
  Vector3 at(0, defaultPosY, 0);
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
  isStarted = false;
  Transform* t = transform();
  Vector3 to = anchor ? anchor() : t->position();
  if (gameMode == GameMode::Challenge) to.y -= 0.8f;
  Tweens::Kill(Ref<Transform>(t));
  Tweens::Move(t, to, 0.5f);
  const Vector3 half = baseScale_ * 0.5f;
  Tweens::Scale(t, half, 0.5f)->OnComplete([self = Ref<LuckyStarItem>(this), half] {
    LuckyStarItem* star = self.get();
    if (!star || !star->isActivated) return;
    Transform* at = star->transform();
    Tweens::Sequence()
        ->Append(Tweens::Scale(at, star->baseScale_ * 0.7f, 0.2f))
        ->Append(Tweens::Scale(at, half, 0.2f))
        ->SetLoops(-1)
        ->SetTarget(Ref<Transform>(at));
  });
  SceneFlowServices::PlaySfx(activateSoundEff);
  LuckyItem::OnActivate();
}

void LuckyStarItem::OnFinishActivating() {
  Tweens::Kill(Ref<Transform>(transform()));
  if (SpriteRenderer* p = picture.get()) p->set_enabled(false);
  gameObject()->SetActive(false);
}

void LuckyStarItem::Update() {
  LuckyItem::Update();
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
  if (at.y < kBottomY) End();
}

}  // namespace game
