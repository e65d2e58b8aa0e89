#include "progression/rewards/CoinAnimationController.h"

#include "engine/routines/Routine.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace game {
using namespace engine;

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
  PlayAnimation(from ? from->position() : Vector3(), to ? to->position() : Vector3(), coinCount);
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
  coin->transform()->set_position(from);
  coin->SetActive(true);
  Ref<CoinAnimationController> self(this);
  Ref<GameObject> flying(coin);
  Tweens::Move(coin->transform(), to, 0.5f, false)->OnComplete([self, flying] {
    if (CoinAnimationController* c = self.get()) c->OnCoinArrived(flying.get());
  });
}

GameObject* CoinAnimationController::GetCoin() {
  if (GameObject* coin = coinPool.Get(true)) return coin;
  GameObject* source = coinTemplate.get();
  if (!source) return nullptr;
  // The first coin: a copy of the template under this controller.
  GameObject* coin = Object::Instantiate(source, transform(), false);
  coin->transform()->localScale = Vector3(1, 1, 1);
  coinPool.AddInUse(coin);
  return coin;
}

void CoinAnimationController::OnCoinArrived(GameObject* coin) {
  if (!coin) return;
  coin->SetActive(false);
  coinPool.Return(coin);
}

}  // namespace game
