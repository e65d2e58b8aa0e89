#include "progression/rewards/LuckyStarItem.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace game {
using namespace engine;

void LuckyStarItem::Init(const LuckyItemInfo& settings) {
  LuckyItem::Init(settings);
  timeShown = 0;
  // Picks among the lanes still alive without a list of them: a star comes
  // with a miss, mid-play.
  int live = 0;
  for (const Ref<Transform>& lane : lanes)
    if (lane.get()) ++live;
  Vector3 at = transform()->position();
  if (live > 0) {
    int pick = Random::Range(0, live);
    for (const Ref<Transform>& lane : lanes)
      if (Transform* t = lane.get(); t && pick-- == 0) {
        at.x = t->position().x;
        break;
      }
  }
  if (lineY) at.y = lineY();
  transform()->set_position(at);
  if (SpriteRenderer* p = picture.get()) p->set_enabled(true);
  gameObject()->SetActive(true);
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
  if (timeShown >= timeOnField) End();
}

}  // namespace game
