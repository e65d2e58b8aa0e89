#pragma once
// Flies coin pictures one after another from a start point to an end point,
// so earned coins visibly reach the coin counter. Coins come from a pool and
// go back to it when they land: a long run makes only as many coin objects
// as fly at once.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {

class CoinAnimationController : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "CoinAnimationController"; }

  SceneObjectPool coinPool;
  engine::Ref<engine::GameObject> coinTemplate;
  float coinInterval = 0.1f;
  engine::Ref<engine::Transform> fromPosition;
  engine::Ref<engine::Transform> toPosition;
  // Coins started since the controller was made.
  int coinsStarted = 0;

  CoinAnimationController() = default;
  CoinAnimationController(const CoinAnimationController& other);

  // Between the scene points as they stand at the call.
  void PlayAnimation(int coinCount);
  void PlayAnimation(engine::Vector3 from, engine::Vector3 to, int coinCount);
  // One coin, at once.
  void PlayAnimation(engine::Vector3 from, engine::Vector3 to);

  engine::GameObject* GetCoin();
  engine::Routine PlayCoinsRoutine(engine::Vector3 from, engine::Vector3 to, int coinCount);
  void OnCoinArrived(engine::GameObject* coin);
};

}  // namespace game
