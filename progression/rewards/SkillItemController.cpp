/*
 * Runs one skill button through ready, in effect and refilling. A tap activates the skill and sets
 * isInUse; Update then moves elapsedTime through the effect and on through the refill, and frees
 * the button when both are over. With an effect of 5 seconds and a refill of 10, the button is
 * usable again just after 15.
 */
#include "progression/rewards/SkillItemController.h"

#include <algorithm>

#include "base/log/DebugLogger.h"
#include "engine/math/Mathf.h"
#include "engine/objects/WhileAlive.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace game {
using namespace engine;

void SkillItemController::Show(std::shared_ptr<ISkill> shown, bool interactable,
                               std::function<void(ISkill&)> onClicked) {
  skill = std::move(shown);
  isInteractable = interactable;
  onSkillClicked = std::move(onClicked);
  if (Image* i = icon.get()) i->sprite = skill ? skill->Icon() : nullptr;
  // Without a skill the cast gives null too, and the label is emptied.
  auto* label = dynamic_cast<IExtraInfoSkill*>(skill.get());
  if (Text* t = extraInfo.get()) t->text = label ? label->ExtraInfo() : "";
  if (auto* button = gameObject()->GetComponent<Button>()) {
    // Showing again on the same button must not stack listeners, or one tap would run OnClick
    // twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(engine::WhileAlive(this, &SkillItemController::OnClick));
  }
}

void SkillItemController::Start() {
  ShowCountDown(false);
  SetRefill(0);
}

void SkillItemController::OnClick() {
  auto* active = dynamic_cast<IActiveSkill*>(skill.get());
  if (isInteractable && !isInUse && active) {
    auto* object = dynamic_cast<Object*>(skill.get());
    DebugLogger::LogInfo("Trigger " + (object ? object->TypeName() : std::string("skill")) + " skill");
    active->Activate();
    SetRefill(0);
    const int duration = active->EffectionDuration();
    ShowCountDown(duration > 0);
    if (Text* t = countDown.get()) t->text = std::to_string(duration);
    isInUse = true;
  }
  // The callback hears every tap, also one that could not trigger.
  if (onSkillClicked && skill) onSkillClicked(*skill);
}

void SkillItemController::Update() {
  auto* active = dynamic_cast<IActiveSkill*>(skill.get());
  if (!active || !isInUse) return;
  elapsedTime += Time::deltaTime();
  const auto duration = static_cast<float>(active->EffectionDuration());
  const auto refill = static_cast<float>(active->RefillTimeInSeconds());
  // Whole seconds, cut down: 5 - 0.1 shows 4.
  if (Text* t = countDown.get()) t->text = std::to_string(Mathf::TruncToInt(duration - elapsedTime));
  if (elapsedTime <= duration) return;
  active->Deactivate();
  SetRefill(1);
  ShowCountDown(false);
  const float past = elapsedTime - duration;
  // 3 seconds into a refill of 10 the cover stands at 0.7. A refill of 0 skips the division and
  // clears the cover at once.
  SetRefill(1 - std::min(1.0f, refill > 0 ? past / refill : 1.0f));
  if (past > refill) {
    isInUse = false;
    // OnClick does not reset the clock, so the next use relies on this zero.
    elapsedTime = 0;
  }
}

void SkillItemController::ShowCountDown(bool shown) {
  if (Text* t = countDown.get()) t->gameObject()->SetActive(shown);
}

void SkillItemController::SetRefill(float fill) {
  if (Image* i = imgRefill.get()) i->set_fillAmount(fill);
}

}  // namespace game
