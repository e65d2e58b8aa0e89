#pragma once
// An on/off switch, optionally one of a group where at most one is on.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/SceneEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public CopyableComponent<Toggle, Selectable>, public IPointerClickHandler {
 public:
  SceneEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark: enabled while on

  bool isOn() const { return isOn_; }
  // A change raises onValueChanged; turning on switches the group's others off.
  void set_isOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }

  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* g);

  // A press as a player makes it (respects interactable); a group that may not
  // be all off keeps its last toggle on.
  bool Press();
  void OnPointerClick(PointerEventData& e) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  friend class ToggleGroup;
  void Set(bool v, bool notify);
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public CopyableComponent<ToggleGroup, Behaviour> {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle of the group off (they notify).
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switch-off not allowed, the first toggle is turned on when none is.
  void EnsureValidState();

  void RemapRefs(const RefRemap& remap) override {
    for (auto& t : toggles_) remap(t);
  }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
