#pragma once
// A button: a click runs onClick (scene-bound handlers first, then run-time ones).
#include "engine/objects/SceneEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public CopyableComponent<Button, Selectable>, public IPointerClickHandler {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  Button();
  ~Button() override;
  SceneEvent<> onClick;

  // A press as a player makes it: runs onClick only when the button is
  // interactable (see Selectable); returns whether it ran.
  bool Press();
  // Something runs on a click: a bound listener whose object is still there, or one added by code.
  bool HasListener() const;
  void OnPointerClick(PointerEventData& e) override;
  void RemapRefs(const RefRemap& remap) override {
    Selectable::RemapRefs(remap);
    onClick.RemapRefs(remap);
  }
};

}  // namespace engine
