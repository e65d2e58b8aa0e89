#include "core/play/controller/SceneFeedback.h"

#include "engine/objects/Transform.h"

namespace game {

void SceneFeedback::PlayTouchAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) c->PlayTouchAnim(lane, secondRow);
}

void SceneFeedback::PlayMissAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) c->PlayMissAnim(lane, secondRow);
}

void SceneFeedback::StartLongTouchAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) c->StartLongTouchAnim(lane, secondRow);
  if (isTouchEffectRepeatingEnable)
    if (auto* e = (secondRow ? laneTouchEffectsUp : laneTouchEffects)[static_cast<size_t>(Slot(lane))].get())
      e->PlayLongStart(lane);
}

void SceneFeedback::EndLongTouchAnim(int lane, bool secondRow) {
  if (TapAreaController* c = Row(secondRow)) c->EndLongTouchAnim(lane, secondRow);
  if (isTouchEffectRepeatingEnable)
    if (auto* e = (secondRow ? laneTouchEffectsUp : laneTouchEffects)[static_cast<size_t>(Slot(lane))].get())
      e->PlayLongEnd(lane);
}

SceneObjectPool* SceneFeedback::GetTouchEffectPool(GameObject* effect) {
  if (!effect) return nullptr;
  auto* part = effect->GetComponent<game::TouchEffect>();
  const std::string key = part ? part->id : effect->name;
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
  pool->ReturnAfterDelay(go, effect->time);
  if (remember) (up ? laneTouchEffectsUp : laneTouchEffects)[static_cast<size_t>(Slot(lane))] = Ref<game::TouchEffect>(effect);
}

void SceneFeedback::HitText(JudgementKind kind, const std::string& comboText, const std::string& timingText,
                            int sortingOrder) {
  SceneObjectPool* pool = GetTextScoreBonusEffectPool(textScoreBonusEffect.get());
  GameObject* go = pool ? pool->Get(true) : nullptr;
  if (!go) return;
  go->transform()->set_position(textScoreBonusEffectPosition);
  if (auto* text = go->GetComponent<TextScoreBonusEffect>())
    text->PlayEffectByState(static_cast<TextScoreBonusEffect::RatingState>(kind), comboText, timingText, sortingOrder);
}

}  // namespace game
