#pragma once
// The short slow-motion scene before the game-over screen that shows what
// killed the player: the missed note slides back and pulses, the wrongly
// tapped lane shows a pulsing note, the harmful note pulses, or the player
// character just flinches. It ends by calling back the play's lose handling.
#include <functional>

#include "core/play/ui/PlayScreenLinks.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

enum class GameOverReason : int { NONE = 0, MISS_NOTE = 1, WRONG_NOTE = 2, OP_DAMAGE = 3, HURT_NOTE = 4 };

class PreGameOverController : public Behaviour {
 public:
  std::string TypeName() const override { return "PreGameOverController"; }

  static inline Ref<PreGameOverController> Instance;

  GameOverReason gameOverReason = GameOverReason::NONE;
  std::function<void()> onFinishPreGameOver;
  Ref<GameObject> missNoteTarget;
  Ref<GameObject> touchNoteTarget;
  int wrongTouchedLane = 0;
  Ref<Text> damageText;

  static constexpr float MISS_SOUND_VOLUME = 0.1f;
  static constexpr float MOVE_BACK_TIME = 0.2f;
  static constexpr float BELOW_LINE = 1.5f;
  static constexpr float PULSE_SCALE = 1.3f;
  static constexpr float PULSE_HALF_TIME = 0.15f;
  static constexpr int PULSE_COUNT = 5;
  static constexpr float GROW_SCALE = 3.0f;
  static constexpr float GROW_TIME = 0.2f;
  static constexpr float SORTING_RAISE = 100;

  void Awake() override;
  void OnDestroy() override;

  void PreGameOver(std::function<void()> onFinish);

  virtual Routine WrongNoteSequence();
  virtual Routine DefaultSequence();
  virtual Routine HurtNoteSequence();
  virtual Routine MissNoteSequence();

 protected:
  static void PlayMissSound();
  void PlayerMiss(int lane);
  static void Raise(GameObject* note);
  // Pulses the note, then grows it and ends with onEnd and marking the
  // animation complete.
  void Pulse(GameObject* note, std::function<void()> onEnd);
  // Waits for the note's animation, then the shared close of every sequence.
  Routine Close(int lane);

  bool animationComplete_ = false;
  int lastMissLane_ = 0;
};

}  // namespace game
