#pragma once
// A panel shown and hidden by jumping between two marked places on the
// screen, without animation; ReShow blinks it out and back to mark new content.
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"

namespace game {
using namespace engine;

class Popup : public Behaviour {
 public:
  std::string TypeName() const override { return "Popup"; }
  static constexpr float kReShowGap = 0.2f;

  Ref<RectTransform> hidePos;  // set in the template
  Ref<RectTransform> showPos;  // set in the template
  Ref<GameObject> popup;       // the panel made active on show; the own object when empty
  Ref<RectTransform> panelRect;
  bool shown = false;

  void Start() override;
  void init();
  void showPopup();
  void hidePopup();
  bool isShow() const { return shown; }
  void ReShow();
  void MoveGuiElement(Vector2 position);

 private:
  void MoveToShowPos();
  Routine ReShowRoutine();
};

}  // namespace game
