#include "progression/rewards/LuckyStarItem.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace game {
using namespace engine;

void LuckyStarItem::Start() {
  if (BPMTick* beats = ticker.get()) beats->Add(gameObject());
}

void LuckyStarItem::Init(const LuckyItemInfo& settings) {
  LuckyItem::Init(settings);
  timeShown = 0;
  beatCount = 0;
  sidewaysSpeed = 0;
  // A lane still alive, picked without a list of them: a star comes with a
  // miss, mid-play.
  int live = 0;
  for (const Ref<Transform>& lane : lanes)
    if (lane.get()) ++live;
  Vector3 at = transform()->position();
  if (live > 0) {
    int pick = Random::Range(0, live);
    for (size_t i = 0; i < lanes.size(); ++i)
      if (Transform* t = lanes[i].get(); t && pick-- == 0) {
        at.x = t->position().x;
        currentLane = static_cast<int>(i);
        break;
      }
  }
  targetX = at.x;
  if (lineY) at.y = lineY();
  transform()->set_position(at);
  if (SpriteRenderer* p = picture.get()) p->set_enabled(true);
  gameObject()->SetActive(true);
}

void LuckyStarItem::Tick(int32_t /*bpm*/) {
  if (!isStarted) return;
  if (++beatCount < numBpmChangeLane) return;
  beatCount = 0;
  const int count = static_cast<int>(lanes.size());
  if (count < 2) return;
  // The edges turn back inwards; a middle lane goes either way.
  int next = 0;
  if (currentLane <= 0) next = 1;
  else if (currentLane >= count - 1) next = count - 2;
  else next = currentLane + (Random::Range(0, 2) == 0 ? -1 : 1);
  Transform* lane = lanes[static_cast<size_t>(next)].get();
  if (!lane) return;
  sidewaysSpeed = next > currentLane ? speedChangeLane : -speedChangeLane;
  currentLane = next;
  targetX = lane->position().x;
}

void LuckyStarItem::OnActivate() {
  const bool first = !isActivated;
  LuckyItem::OnActivate();
  if (!first) return;
  // Caught: off the field, its effect running.
  isStarted = false;
  if (SpriteRenderer* p = picture.get()) p->set_enabled(false);
}

void LuckyStarItem::End() {
  LuckyItem::End();
  timeShown = 0;
}

void LuckyStarItem::Update() {
  LuckyItem::Update();
  if (!isStarted) return;
  timeShown += Time::deltaTime();
  if (sidewaysSpeed != 0) {
    Vector3 at = transform()->position();
    at.x += sidewaysSpeed * Time::deltaTime();
    // Over its lane: it stops there rather than past it.
    if ((sidewaysSpeed > 0 && at.x >= targetX) || (sidewaysSpeed < 0 && at.x <= targetX)) {
      at.x = targetX;
      sidewaysSpeed = 0;
    }
    transform()->set_position(at);
  }
  if (timeShown >= timeOnField) End();
}

}  // namespace game
