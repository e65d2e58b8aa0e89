/*
 * A press, miss or long hold on a lane is shown here, together with the splash and judgement text
 * of a hit. Lane animations go to the row's tap area controller when there is one, and otherwise
 * to the lane's own frame animation. Splashes and hit texts come from pools made on first use, one
 * per template key, and prewarming fills those same pools ahead of time. A splash started with
 * remember set stays in its lane slot, where the long touch calls look for it, so it has to come
 * before them.
 */
#include "core/play/controller/SceneFeedback.h"

#include "engine/objects/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tween.h"

namespace game {

namespace {

// How far a lane's target dips (first row, down) or rises (second row) while pressed.
constexpr float kPressDepth = 0.18f;
constexpr float kPressTime = 0.1f;

float PressedY(bool secondRow) { return secondRow ? kPressDepth : -kPressDepth; }

// Gives the prewarm calls a routine that ends at once when there is no pool, so their caller can
// run the result without a check.
Routine NothingToFill() { co_return; }

}  // namespace

ImageAnimate* SceneFeedback::LaneAnimation(int lane, bool second) const {
  // Unlike the splash slots, the lane is not wrapped here: lane 5 in a list of four has no
  // animation and gives null, which the callers skip.
  const auto& list = second ? listNoteTargetEffect : listTouchEffect;
  return lane >= 0 && lane < static_cast<int>(list.size()) ? list[static_cast<size_t>(lane)].get() : nullptr;
}

void SceneFeedback::PlayTouchAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) {
    c->PlayTouchAnim(lane, secondRow);
  } else if (ImageAnimate* a = LaneAnimation(lane, secondRow)) {
    a->isLoop = false;
    a->Play();
    // The second move starts only when the first completes, and the target may be gone by then, so
    // the callback holds a Ref and tests it. A first-row lane goes to -0.18 and then back to 0.
    Ref<Transform> target(a->transform());
    Tweens::LocalMoveY(target.get(), PressedY(secondRow), kPressTime)->OnComplete([target] {
      if (target) Tweens::LocalMoveY(target.get(), 0, kPressTime);
    });
  }
}

void SceneFeedback::PlayMissAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) {
    c->PlayMissAnim(lane, secondRow);
  } else if (ImageAnimate* a = LaneAnimation(lane, secondRow)) {
    a->isLoop = false;
    a->Play("press");
  }
}

void SceneFeedback::StartLongTouchAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) {
    c->StartLongTouchAnim(lane, secondRow);
  } else if (ImageAnimate* a = LaneAnimation(lane, secondRow)) {
    // The animation loops and the lane stays at its pressed height, with no move back chained on;
    // EndLongTouchAnim stops the loop and brings it to 0.
    a->isLoop = true;
    a->Play();
    Tweens::LocalMoveY(a->transform(), PressedY(secondRow), kPressTime);
  }
  // Slot wraps the lane, so lanes 1 and 5 share slot 1. The row picks the array here while
  // TouchEffectFrom picks it by its up flag, so the two must agree for the trigger to reach the
  // lane's splash. An empty slot is skipped.
  if (isTouchEffectRepeatingEnable)
    if (auto* e = (secondRow ? laneTouchEffectsUp : laneTouchEffects)[static_cast<size_t>(Slot(lane))].get())
      e->PlayLongStart(lane);
}

void SceneFeedback::EndLongTouchAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) {
    c->EndLongTouchAnim(lane, secondRow);
  } else if (ImageAnimate* a = LaneAnimation(lane, secondRow)) {
    a->Stop();
    Tweens::LocalMoveY(a->transform(), 0, kPressTime);
  }
  if (isTouchEffectRepeatingEnable)
    if (auto* e = (secondRow ? laneTouchEffectsUp : laneTouchEffects)[static_cast<size_t>(Slot(lane))].get())
      e->PlayLongEnd(lane);
}

SceneObjectPool* SceneFeedback::GetTouchEffectPool(GameObject* effect) {
  if (!effect) return nullptr;
  auto* part = effect->GetComponent<game::TouchEffect>();
  const std::string key = part ? part->id : effect->name;
  // The lookup adds an empty entry for a new key, and the reference lets the pool be filled in
  // place. CreateInstance runs once per key, with the first template seen and the parent set at
  // that moment.
  auto& slot = touchEffectPoolHash[key];
  if (!slot) {
    slot = std::make_unique<SceneObjectPool>();
    slot->CreateInstance(effect, effectParent.get());
  }
  return slot.get();
}

SceneObjectPool* SceneFeedback::GetTextScoreBonusEffectPool(GameObject* effect) {
  if (!effect) return nullptr;
  auto* part = effect->GetComponent<TextScoreBonusEffect>();
  const std::string key = part ? part->id : effect->name;
  auto& slot = textScoreBonusEffectPoolHash[key];
  if (!slot) {
    // The callback reads the position and scale through this when it runs, not when the pool is
    // made, so a later PlaceHitTexts still reaches it.
    slot = std::make_unique<SceneObjectPool>([this](GameObject* go) {
      go->transform()->set_position(textScoreBonusEffectPosition);
      go->transform()->localScale = textScoreBonusEffectScale;
    });
    slot->CreateInstance(effect, textParent.get());
  }
  return slot.get();
}

void SceneFeedback::TouchEffect(int lane, Vector3 localPosition, bool remember) {
  TouchEffectFrom(nullptr, lane, localPosition, remember, false);
}

void SceneFeedback::TouchEffectFrom(GameObject* effectTemplate, int lane, Vector3 localPosition, bool remember,
                                    bool up) {
  // With splashes off nothing is remembered either, so the lane's slot keeps what it held.
  if (!isShowNoteSplash) return;
  // Templates with one id share a pool, so a box's own effect and the selected one may be the same.
  SceneObjectPool* pool = GetTouchEffectPool(effectTemplate ? effectTemplate : touchEffectPrefab.get());
  GameObject* go = pool ? pool->Get(true) : nullptr;
  if (!go) return;
  go->transform()->localPosition = localPosition;
  auto* effect = go->GetComponent<game::TouchEffect>();
  if (!effect) return;
  effect->SetEffectDirection(up);
  effect->Play(lane);
  // The effect's own time decides when it goes back to the pool, so callers have nothing to
  // return.
  pool->ReturnAfterDelay(go, effect->time);
  if (remember)
    (up ? laneTouchEffectsUp : laneTouchEffects)[static_cast<size_t>(Slot(lane))] = Ref<game::TouchEffect>(effect);
}

void SceneFeedback::HitText(TextScoreBonusEffect::RatingState kind, const std::string& comboText,
                            const std::string& timingText, int sortingOrder) {
  HitTextFrom(nullptr, kind, comboText, timingText, sortingOrder);
}

void SceneFeedback::HitTextFrom(GameObject* textTemplate, TextScoreBonusEffect::RatingState kind,
                                const std::string& comboText, const std::string& timingText, int sortingOrder) {
  SceneObjectPool* pool = GetTextScoreBonusEffectPool(textTemplate ? textTemplate : textScoreBonusEffect.get());
  if (!pool) return;
  // The last text ends before the next is taken, so two judgements do not overlap. If the pool
  // then gives no object, the old text has ended all the same.
  if (TextScoreBonusEffect* last = lastHitText.get()) last->EndNow();
  GameObject* go = pool->Get(true);
  if (!go) return;
  // Set at each use, since a pooled text may have last been shown before PlaceHitTexts moved the
  // spot.
  go->transform()->set_position(textScoreBonusEffectPosition);
  // A text made before the screen fit takes the fitted scale too.
  go->transform()->localScale = textScoreBonusEffectScale;
  if (auto* text = go->GetComponent<TextScoreBonusEffect>()) {
    text->PlayEffectByState(kind, comboText, timingText, sortingOrder);
    lastHitText = Ref<TextScoreBonusEffect>(text);
  }
}

void SceneFeedback::PlaceHitTexts(Transform* parent, Vector3 position, Vector3 scale) {
  textParent = parent;
  textScoreBonusEffectPosition = position;
  textScoreBonusEffectScale = scale;
}

Routine SceneFeedback::PrewarmTouchEffects(GameObject* effectTemplate, int count) {
  // The template falls back just as in TouchEffectFrom, so the pool filled here is the one that
  // play draws from.
  GameObject* effect = effectTemplate ? effectTemplate : touchEffectPrefab.get();
  SceneObjectPool* pool = GetTouchEffectPool(effect);
  return pool ? pool->Prewarm(effect, effectParent.get(), count) : NothingToFill();
}

Routine SceneFeedback::PrewarmHitTexts(GameObject* textTemplate, int count) {
  GameObject* text = textTemplate ? textTemplate : textScoreBonusEffect.get();
  SceneObjectPool* pool = GetTextScoreBonusEffectPool(text);
  return pool ? pool->Prewarm(text, textParent.get(), count) : NothingToFill();
}

void SceneFeedback::UpdateScoreInfo() {
  if (GameUI* display = ui.get()) display->UpdateScoreInfo();
}

}  // namespace game
