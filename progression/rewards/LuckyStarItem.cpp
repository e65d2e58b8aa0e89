#include "progression/rewards/LuckyStarItem.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace game {
using namespace engine;

void LuckyStarItem::Init(const LuckyItemInfo& settings) {
  LuckyItem::Init(settings);
  timeShown = 0;
  std::vector<Transform*> live;
  for (const Ref<Transform>& lane : lanes)
    if (Transform* t = lane.get()) live.push_back(t);
  Vector3 at = transform()->position();
  if (!live.empty()) at.x = live[static_cast<size_t>(Random::Range(0, static_cast<int>(live.size())))]->position().x;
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
