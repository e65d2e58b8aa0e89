/*
 * Keeps switches and their group in step. A change asked of a toggle goes through Set, which lets
 * the group refuse it, stores the flag, updates the check mark, has the group turn the others off
 * and raises the event last. The group writes its members' flags itself in NotifyToggleOn instead
 * of calling Set, so the rule about the last toggle cannot block that switch.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::Set(bool v, bool notify) {
  if (v == isOn_) return;
  // The last toggle of a group that may not be all off stays on.
  if (!v && group_ && group_->isActiveAndEnabled() && !group_->allowSwitchOff && isActiveAndEnabled()) {
    bool otherOn = false;
    for (Toggle* t : group_->ActiveToggles())
      if (t != this) otherOn = true;
    if (!otherOn) return;
  }
  // Stored before the group is told, so handlers of the toggles going off already see this one as
  // on.
  isOn_ = v;
  if (auto* g = graphic.get()) g->set_enabled(v);
  if (v && group_ && isActiveAndEnabled()) group_->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::set_group(ToggleGroup* g) {
  if (group_.get() == g) return;
  // The old group has to be left before group_ is overwritten. A disabled toggle only stores the
  // new group; OnEnable registers it later.
  if (group_) group_->UnregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

bool Toggle::Press() {
  if (!IsInteractable()) return false;
  set_isOn(!isOn_);
  return true;
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Press();
}

void Toggle::OnEnable() {
  if (group_) {
    group_->RegisterToggle(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(this);
}

void Toggle::OnDestroy() {
  if (group_) group_->UnregisterToggle(this);
}

void Toggle::RemapRefs(const RefRemap& remap) {
  onValueChanged.RemapRefs(remap);
  Selectable::RemapRefs(remap);
  remap(graphic);
  remap(group_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Dead references go in the same pass, so the list is pruned whenever a toggle leaves.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  // Walks a copy, since a handler may register or unregister toggles and so invalidate iterators
  // into toggles_.
  std::vector<Ref<Toggle>> snapshot = toggles_;
  for (auto& r : snapshot) {
    Toggle* t = r.get();
    if (!t || t == on || !t->isOn_) continue;
    t->isOn_ = false;
    if (auto* g = t->graphic.get()) g->set_enabled(false);
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, as Set would otherwise refuse to turn the last toggle off.
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> snapshot = toggles_;
  for (auto& r : snapshot)
    if (r) sendCallback ? r->set_isOn(false) : r->SetIsOnWithoutNotify(false);
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
  for (auto& r : toggles_)
    if (r) {
      r->set_isOn(true);
      return;
    }
}

}  // namespace engine
