#pragma once
// Asks whether to leave the game when the back key goes down; yes stores
// the settings and quits, no closes the question. The key shows it when
// nothing else on the screen took it (BackKey), and the question's No is a
// back button, so a second back key closes it. Its object stays active and
// the question is a panel below it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Button.h"

namespace game {
using namespace engine;

class ExitGamePopup : public Behaviour {
 public:
  std::string TypeName() const override { return "ExitGamePopup"; }
  static constexpr const char* kTemplateName = "ExitGamePopup";

  Ref<Button> btnYes;
  Ref<Button> btnNo;
  Ref<GameObject> gShow;

  void Awake() override;
  void Update() override;
  void Show();
  void Hide();
  bool isShown() const;
  void OnClickYes();
  void OnClickNo() { Hide(); }
};

// Registers the question's template, drawn in code.
void RegisterExitGamePopupTemplate();

}  // namespace game
