/*
 * Plays the scene between the player's defeat and the game-over screen, then runs the stored
 * callback. PreGameOver picks one coroutine by gameOverReason, so the reason and its target or
 * lane must be set before the call. The three note sequences start slow motion and pass a note to
 * Pulse, whose end sets animationComplete_; Close waits for that flag, ends the slow motion and
 * runs the callback. The default sequence shows no note and does its own closing. Without a host
 * or a note the animation is skipped, but the callback still runs.
 */
#include "core/play/ui/PreGameOverController.h"

#include "engine/math/Random.h"
#include "engine/objects/Instantiate.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

namespace {
IPreGameOverHost* Host(const Component& part) { return PlayScreenServices::PreGameOverHostAbove(part); }

// Called when a tween ends, by which time the note may already be gone, hence the null test.
void DeactivateAndDestroy(const Ref<GameObject>& note) {
  if (note == nullptr) return;
  note->SetActive(false);
  Object::Destroy(note.get());
}
}  // namespace

void PreGameOverController::Awake() { Instance = Ref<PreGameOverController>(this); }

void PreGameOverController::OnDestroy() {
  // A newer controller that has registered itself in the meantime stays in place.
  if (Instance.get() == this) Instance = Ref<PreGameOverController>();
}

void PreGameOverController::PreGameOver(std::function<void()> onFinish) {
  // Stored before a coroutine starts, since each sequence reads the member at its end.
  onFinishPreGameOver = std::move(onFinish);
  switch (gameOverReason) {
    case GameOverReason::MISS_NOTE: StartCoroutine(MissNoteSequence()); break;
    case GameOverReason::WRONG_NOTE: StartCoroutine(WrongNoteSequence()); break;
    case GameOverReason::HURT_NOTE: StartCoroutine(HurtNoteSequence()); break;
    // NONE and OP_DAMAGE land here, as neither has a note to show.
    default: StartCoroutine(DefaultSequence()); break;
  }
}

void PreGameOverController::PlayMissSound() { PlayScreenServices::PlaySFX("missnote1", MISS_SOUND_VOLUME); }

void PreGameOverController::PlayerMiss(int lane) {
  if (IPreGameOverHost* host = Host(*this)) host->PlayerMissNote(lane);
}

void PreGameOverController::Raise(GameObject* note) {
  // The same amount is added to each renderer, so the note moves forward while its parts keep
  // their order: 3 and 5 become 103 and 105.
  for (SpriteRenderer* r : note->GetComponentsInChildren<SpriteRenderer>(true)) r->sortingOrder += SORTING_RAISE;
}

void PreGameOverController::Pulse(GameObject* note, std::function<void()> onEnd) {
  Transform* t = note->transform();
  // Read once, before any tween runs, so every step is relative to the starting scale. A note at
  // 0.8 swings to 1.04 and back five times, then grows to 2.4. That takes 5 * (0.15 + 0.15) + 0.2
  // = 1.7 seconds of tween time.
  const Vector3 base = t->localScale;
  auto seq = Tweens::Sequence();
  for (int i = 0; i < PULSE_COUNT; ++i) {
    seq->Append(Tweens::Scale(t, base * PULSE_SCALE, PULSE_HALF_TIME));
    seq->Append(Tweens::Scale(t, base, PULSE_HALF_TIME));
  }
  seq->Append(Tweens::Scale(t, base * GROW_SCALE, GROW_TIME));
  Ref<PreGameOverController> self(this);
  // onEnd runs first, so the note is dealt with before Close may go on. The Ref keeps the callback
  // from touching a controller destroyed during the tween.
  seq->OnComplete([self, onEnd] {
    if (onEnd) onEnd();
    if (self != nullptr) self->animationComplete_ = true;
  });
}

// The caller must have reset animationComplete_ before starting its tween, and must set it by hand
// when there is no tween.
Routine PreGameOverController::Close(int lane) {
  auto done = Until([this] { return animationComplete_; });
  co_await done;
  // After a shown note this is the second miss sound and flinch; when no note was shown it is the
  // first.
  PlayMissSound();
  PlayerMiss(lane);
  IPreGameOverHost* host = Host(*this);
  if (host != nullptr) {
    host->UpdateHealthBar(0);
    host->FinishSlowMotion();
  }
  co_await Seconds(1.0f);
  if (onFinishPreGameOver) onFinishPreGameOver();
}

Routine PreGameOverController::MissNoteSequence() {
  // Still true from an earlier run, the flag would let Close pass before the note has moved.
  animationComplete_ = false;
  IPreGameOverHost* host = Host(*this);
  if (host != nullptr) host->StartSlowMotion();
  GameObject* target = missNoteTarget.get();
  // Fallback for a run without a target: the lane of the last missed note, or 0 if there was none.
  int lane = lastMissLane_;
  if (target != nullptr && host != nullptr) {
    const PreGameOverNoteInfo info = host->DescribeNote(target);
    lane = info.lane;
    lastMissLane_ = lane;
    Transform* parent = target->transform()->parent();
    // A copy is animated, so the original note keeps its place, scale and state.
    GameObject* copy = Object::Instantiate(target, parent, false);
    copy->transform()->set_position(target->transform()->position());
    copy->transform()->localScale = target->transform()->localScale;
    copy->SetActive(true);
    Raise(copy);
    const float y = host->GetPerfectAreaPosition(info.isNoteDownToUp).y;
    const PreGameOverNoteInfo copyInfo = host->DescribeNote(copy);
    // With the line at y = 2, a note that moves upwards goes to 2 and any other to 2 - 1.5 = 0.5.
    const float goal = copyInfo.isNoteDownToUp ? y : y - BELOW_LINE;
    Ref<GameObject> copyRef(copy);
    Ref<PreGameOverController> self(this);
    Tweens::MoveY(copy->transform(), goal, MOVE_BACK_TIME)->OnComplete([self, copyRef, lane] {
      if (self == nullptr || copyRef == nullptr) return;
      PlayMissSound();
      self->PlayerMiss(lane);
      self->Pulse(copyRef.get(), [copyRef] { DeactivateAndDestroy(copyRef); });
    });
  } else {
    // Nothing will be tweened, so the flag is set here or the wait in Close would not end.
    animationComplete_ = true;
  }
  auto close = Close(lane);
  co_await std::move(close);
}

Routine PreGameOverController::WrongNoteSequence() {
  animationComplete_ = false;
  IPreGameOverHost* host = Host(*this);
  const int lane = wrongTouchedLane;
  GameObject* note = nullptr;
  if (host != nullptr) {
    host->StartSlowMotion();
    // No existing note is copied here; the host makes a new one for the tapped lane.
    note = host->CreateSquareNote(lane);
  }
  if (note != nullptr) {
    const auto effects = host->GetTouchEffectSprites();
    // A lane outside the list, or one without effect sprites, keeps the icon the note was made
    // with.
    if (lane >= 0 && lane < static_cast<int>(effects.size()) && !effects[lane].empty())
      if (SpriteRenderer* icon = host->DescribeNote(note).icon) icon->sprite = effects[lane].front();
    const auto lanes = host->GetDefaultBoxPositions();
    // With four lanes, lane 2 takes the third anchor's x, while -1 or 4 falls back to 0.
    const float x = lane >= 0 && lane < static_cast<int>(lanes.size()) ? lanes[lane].x : 0.0f;
    const float y = host->GetPerfectAreaPosition(host->IsNoteDownToUp()).y;
    note->transform()->set_position(Vector3(x, y, 0));
    note->SetActive(true);
    Raise(note);
    PlayMissSound();
    PlayerMiss(lane);
    Ref<GameObject> noteRef(note);
    Pulse(note, [noteRef] {
      if (noteRef != nullptr) Object::Destroy(noteRef.get());
    });
  } else {
    animationComplete_ = true;
  }
  auto close = Close(lane);
  co_await std::move(close);
}

Routine PreGameOverController::HurtNoteSequence() {
  animationComplete_ = false;
  IPreGameOverHost* host = Host(*this);
  if (host != nullptr) host->StartSlowMotion();
  GameObject* target = touchNoteTarget.get();
  int lane = 0;
  if (target != nullptr && host != nullptr) {
    lane = host->DescribeNote(target).lane;
    // This copy goes under the controller node, not the target's parent, so its position is then
    // set from the target.
    GameObject* copy = Object::Instantiate(target, host->ControllerNode(), false);
    copy->transform()->set_position(target->transform()->position());
    copy->transform()->localScale = target->transform()->localScale;
    // Described again because the icon switched on below must be the copy's own. A note with a
    // length keeps its icon as copied.
    const PreGameOverNoteInfo info = host->DescribeNote(copy);
    // A touched note has its icon hidden.
    if (!(info.length > 0) && info.icon != nullptr) info.icon->gameObject()->SetActive(true);
    Raise(copy);
    PlayMissSound();
    PlayerMiss(info.lane);
    Ref<GameObject> copyRef(copy);
    Pulse(copy, [copyRef] { DeactivateAndDestroy(copyRef); });
  } else {
    animationComplete_ = true;
  }
  auto close = Close(lane);
  co_await std::move(close);
}

// Needs neither Pulse nor Close: two fixed waits, 1.0 and then 0.5 seconds, time the scene.
Routine PreGameOverController::DefaultSequence() {
  PlayMissSound();
  IPreGameOverHost* host = Host(*this);
  if (host != nullptr) host->StartSlowMotion();
  // No note names a lane here, so one is drawn at random.
  PlayerMiss(Random::Range(0, 4));
  co_await Seconds(1.0f);
  if (host != nullptr) {
    host->FinishSlowMotion();
    host->UpdateHealthBar(0);
  }
  co_await Seconds(0.5f);
  if (onFinishPreGameOver) onFinishPreGameOver();
}

}  // namespace game
