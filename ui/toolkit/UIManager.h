/*
 * Holds references to the menu's animator and the interface objects, and acts on those that are
 * set.
 */
#pragma once
// Closes the animated menu and brings the game's interface back.
#include <string>

#include "base/singletons/Singleton.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

namespace game {

class UIManager : public Singleton<UIManager> {
 public:
  std::string TypeName() const override { return "UIManager"; }

  engine::Ref<engine::GameObject> HUDPanel;
  engine::Ref<engine::Animator> menuAnim;
  engine::Ref<engine::GameObject> gameUI;
  engine::Ref<engine::Text> bestScoreText;

  // Each reference is checked separately, so a missing animator does not keep gameUI inactive. The
  // interface is activated in the same call, without waiting for the menu's animation.
  void CloseMenu() {
    if (engine::Animator* a = menuAnim.get()) a->SetTrigger("Close");
    if (engine::GameObject* ui = gameUI.get()) ui->SetActive(true);
  }
  void ShowHUD(bool show) { (void)show; }
};

}  // namespace game
