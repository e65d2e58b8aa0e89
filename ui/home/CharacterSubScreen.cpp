/*
 * Swaps the hub's hidden objects for the stage when the component is enabled, and back when it is
 * disabled. Each opening also keeps the object's canvas group non-interactable for
 * GameConfig::ANIM_TIME real seconds.
 */
#include "ui/home/CharacterSubScreen.h"

#include "base/config/GameConfig.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Canvas.h"

namespace game {

void CharacterSubScreen::OnEnable() {
  Show(true);
  StartCoroutine(TakeTapsAfterTheMoment());
}

void CharacterSubScreen::OnDisable() {
  Show(false);
  // Gives taps back even when the sub-screen closes before the wait has run out.
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->interactable = true;
}

engine::Routine CharacterSubScreen::TakeTapsAfterTheMoment() {
  auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  co_await engine::RealSeconds(GameConfig::ANIM_TIME);
  // Looked up again: the pointer from before the wait may be stale by now.
  if (auto* shown = gameObject()->GetComponent<engine::CanvasGroup>()) shown->interactable = true;
}

void CharacterSubScreen::Show(bool open) {
  for (const auto& go : hidden)
    if (engine::GameObject* g = go.get()) g->SetActive(!open);
  if (engine::GameObject* s = stage.get()) s->SetActive(open);
}

}  // namespace game
