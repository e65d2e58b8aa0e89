#pragma once
// The game-over screen: the character's picture glides from the stage to
// the centre and the Next button grows in; Next leads on to the revival
// check. A stage may bring its own game-over animation instead.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"

namespace game {
using namespace engine;

class GameOverController : public Behaviour {
 public:
  std::string TypeName() const override { return "GameOverController"; }

  std::vector<Ref<GameObject>> listGameOverObject;
  Ref<Animator> animator;
  Ref<Transform> charSprite;  // optional
  Ref<Transform> btnNext;
  Vector3 charPosStart;

  static constexpr float GLIDE_TIME = 1.0f;
  static constexpr float NEXT_GROW_TIME = 0.5f;
  static constexpr float CUSTOM_CONFIRM_TIME = 1.0f;

  void OnEnable() override;
  void OnClickNextBtn();
  void FinishCustomGameOver();
  void ShowNextButton();
};

// Sounds of a stage's own game-over animation, played from its events.
class GameOverSubstate : public Behaviour {
 public:
  std::string TypeName() const override { return "GameOverSubstate"; }

  std::shared_ptr<Object> deathAnim;
  std::shared_ptr<AudioClip> deathSound;
  std::shared_ptr<AudioClip> loopSound;
  std::shared_ptr<AudioClip> endSound;

  void firstDeath();
  void coolStartDeath();
  void endBullshit();
};

}  // namespace game
