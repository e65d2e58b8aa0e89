#pragma once
// The song progress bar as a control, for testers: the slider does not follow
// the music; dragging it shows the time it stands for, and lifting the finger
// jumps the play there. A jump marks the play unranked.
#include <string>

#include "core/music/MusicTimeBar.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/EventSystem.h"

namespace game {

class DebugMusicTimebar : public CopyableComponent<DebugMusicTimebar, MusicTimeBar>, public IPointerUpHandler {
 public:
  std::string TypeName() const override { return "DebugMusicTimebar"; }

  float lastSliderValue = 0;

  void Start() override;
  void Update() override {}
  void OnSliderValueChanged(float value);
  void OnPointerUp(PointerEventData& e) override;

  // Seconds with one decimal, cut: 12.37 -> "12.3", 12.0 -> "12".
  static std::string TenthsText(float seconds);

 private:
  void ShowTimeAt(float value);
  bool subscribed_ = false;
};

// Shows its target only while the game's debug mode is on (it may be turned
// on and off during a play).
class DebugModeShown : public CopyableComponent<DebugModeShown, Behaviour> {
 public:
  std::string TypeName() const override { return "DebugModeShown"; }
  Ref<GameObject> target;
  void Update() override;
};

}  // namespace game
