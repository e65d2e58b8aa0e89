/*
 * Sends coins from one point to another, a single one or a timed series. Each coin comes from
 * GetCoin, is switched on, placed at the start and moved by a half-second tween whose completion
 * calls OnCoinArrived, which hides it and hands it back to the pool. A coin whose transform and
 * parent are both rects moves by anchored position, any other by world position.
 */
#include "progression/rewards/CoinAnimationController.h"

#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectGeometry.h"

namespace game {
using namespace engine;

namespace {
// Where a screen object shows: a rect's centre (its place follows from its
// anchors, not its local position), else its position.
Vector3 CoinFlightPoint(const Transform* t) {
  // An unset point counts as the origin.
  if (!t) return {};
  if (const auto* rect = dynamic_cast<const RectTransform*>(t)) {
    const Vector2 centre = RectGeometry::WorldRect(rect).center();
    return {centre.x, centre.y, t->position().z};
  }
  return t->position();
}

// The anchored position that puts a rect's pivot on a world point.
Vector2 CoinAnchoredAt(const RectTransform& coin, const RectTransform& parent, Vector3 world) {
  // The anchored position is the distance from the anchor, not from the parent's centre. With a
  // parent rect from -100 to 100 and anchorMin.x at 1, the anchor lies at 100, so a local x of 30
  // gives -70. Only anchorMin is read, so the coin's anchors must coincide.
  const Vector3 local = RectGeometry::InverseTransformPoint(&parent, world);
  const Rect area = parent.rect();
  const Vector2 anchor(area.x + area.width * coin.anchorMin.x, area.y + area.height * coin.anchorMin.y);
  return {local.x - anchor.x, local.y - anchor.y};
}
}  // namespace

// A copy starts with a pool of its own.
CoinAnimationController::CoinAnimationController(const CoinAnimationController& other)
    : Behaviour(other),
      coinTemplate(other.coinTemplate),
      coinInterval(other.coinInterval),
      fromPosition(other.fromPosition),
      toPosition(other.toPosition) {}

void CoinAnimationController::PlayAnimation(int coinCount) {
  Transform* from = fromPosition.get();
  Transform* to = toPosition.get();
  PlayAnimation(CoinFlightPoint(from), CoinFlightPoint(to), coinCount);
}

void CoinAnimationController::PlayAnimation(Vector3 from, Vector3 to, int coinCount) {
  if (coinCount <= 0) return;
  StartCoroutine(PlayCoinsRoutine(from, to, coinCount));
}

Routine CoinAnimationController::PlayCoinsRoutine(Vector3 from, Vector3 to, int coinCount) {
  for (int i = 0; i < coinCount; ++i) {
    PlayAnimation(from, to);
    co_await Seconds(coinInterval);
  }
}

void CoinAnimationController::PlayAnimation(Vector3 from, Vector3 to) {
  GameObject* coin = GetCoin();
  if (!coin) return;
  ++coinsStarted;
  // The tween may end after the controller or the coin is gone, so the callback holds both as Ref
  // and looks them up on arrival.
  Ref<CoinAnimationController> self(this);
  Ref<GameObject> flying(coin);
  auto arrived = [self, flying] {
    if (CoinAnimationController* c = self.get()) c->OnCoinArrived(flying.get());
  };
  auto* rect = dynamic_cast<RectTransform*>(coin->transform());
  auto* parent = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
  // Landing switched a pooled coin off, so it has to be switched on again here.
  coin->SetActive(true);
  if (rect && parent) {
    rect->anchoredPosition = CoinAnchoredAt(*rect, *parent, from);
    Tweens::AnchorPos(rect, CoinAnchoredAt(*rect, *parent, to), 0.5f)->OnComplete(arrived);
    return;
  }
  coin->transform()->set_position(from);
  Tweens::Move(coin->transform(), to, 0.5f, false)->OnComplete(arrived);
}

GameObject* CoinAnimationController::GetCoin() {
  if (GameObject* coin = coinPool.Get(true)) return coin;
  GameObject* source = coinTemplate.get();
  if (!source) return nullptr;
  // The first coin: a copy of the template under this controller.
  GameObject* coin = Object::Instantiate(source, transform(), false);
  coin->transform()->localScale = Vector3(1, 1, 1);
  // Entered as in use, because this coin flies at once and OnCoinArrived will return it like one
  // the pool gave out.
  coinPool.AddInUse(coin);
  return coin;
}

void CoinAnimationController::OnCoinArrived(GameObject* coin) {
  if (!coin) return;
  coin->SetActive(false);
  coinPool.Return(coin);
}

}  // namespace game
