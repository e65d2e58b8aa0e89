/*
 * Evaluates the rules that decide whether scene objects are active. Conditions answer IsEnabled
 * from a setting, the game mode or the orientation, and AllConditionsHold joins them into one
 * answer. The remote switches combine that answer with a remote number and apply it to their own
 * object at start and after each load, while ObjectEnableManager applies it to a list when
 * enabled.
 */
#include "ui/toolkit/ObjectEnable.h"

#include <algorithm>
#include <stdexcept>

#include "base/config/GameConfig.h"
#include "core/play/session/PlaySession.h"
#include "engine/settings/Settings.h"
#include "online/remote/RemoteValues.h"

namespace game {

bool AllConditionsHold(const ConditionList& conditions, const std::string& owner) {
  for (const auto& c : conditions) {
    // An empty list of conditions holds. An empty entry is noticed only if the conditions before
    // it are all true.
    if (!c) throw std::runtime_error("empty enable condition on " + owner);
    if (!c->IsEnabled()) return false;
  }
  return true;
}

bool ObjectEnableByStoredSetting::IsEnabled() const { return Settings::GetString(key, "") == value; }

void ObjectEnableByStoredSetting::SetEnable(bool enable) {
  if (enable) Settings::SetString(key, value);
  else Settings::DeleteKey(key);
}

void ObjectEnableByStoredSetting::SetEnable(const std::string& text) { Settings::SetString(key, text); }

bool ObjectEnableByGameModeCondition::IsEnabled() const {
  const PlaySession* session = session_.Of(this);
  GameMode m = session ? session->mode() : GameMode::FreePlay;
  bool in = std::find(gameModes.begin(), gameModes.end(), m) != gameModes.end();
  // notInMode inverts the test: with FreePlay listed, free play gives true normally and false when
  // the flag is set.
  return in != notInMode;
}

bool ObjectEnableByScreenOrientation::IsEnabled() const {
  auto o = Screen::orientation();
  return std::find(screenOrientationAvaiables.begin(), screenOrientationAvaiables.end(), o) !=
         screenOrientationAvaiables.end();
}

int RemoteSwitchEnableBase::RemoteValue() { return RemoteValues::Current().GetRemoteInt(RemoteKeyOf(name), DEFAULT); }

void RemoteSwitchEnableBase::ApplyObjectEnable() { gameObject()->SetActive(IsObjectEnabled()); }

void RemoteSwitchEnableBase::Start() {
  // This must come before the first evaluation, because RemoteValue passes DEFAULT as the
  // fallback. If the configuration has no such number, the value set in the scene stays.
  if (!defaultVariableName.empty())
    if (auto v = GameConfig::GetInt(defaultVariableName)) DEFAULT = *v;
  ApplyObjectEnable();
  // The subscription lasts while the object is hidden, so a later load can show it.
  Ref<RemoteSwitchEnableBase> self(this);
  listenerId_ = RemoteValues::Current().AddLoadListener([self] {
    if (self) self->ApplyObjectEnable();
  });
}

void RemoteSwitchEnableBase::OnDestroy() {
  // Zero stands for no subscription, as when the object is destroyed before its Start.
  if (listenerId_ != 0) RemoteValues::Current().RemoveLoadListener(listenerId_);
  listenerId_ = 0;
}

bool ObjectEnableController::IsObjectEnabled() {
  return RemoteValue() > 0 && AllConditionsHold(othersObjectEnableCondition, gameObject()->name);
}

bool GroupObjectEnableController::IsObjectEnabled() {
  int v = RemoteValue();
  // With no accepted values listed, the object is hidden whatever the switch says.
  bool accepted =
      std::find(objectEnableConfigValues.begin(), objectEnableConfigValues.end(), v) != objectEnableConfigValues.end();
  return accepted && AllConditionsHold(othersObjectEnableCondition, gameObject()->name);
}

bool ObjectEnableManager::IsObjectEnabled() const { return AllConditionsHold(objectEnables, gameObject()->name); }

void ObjectEnableManager::ApplyObjectEnable() {
  for (const auto& o : listObject) {
    if (!o) throw std::runtime_error("empty entry in listObject of " + gameObject()->name);
    o->SetActive(IsObjectEnabled());
  }
}

Routine ObjectEnableManager::ApplyAfterDelay() {
  // The conditions are asked after the wait, so a change during the delay counts. Until then the
  // objects keep their present state.
  co_await Seconds(delay);
  ApplyObjectEnable();
}

void ObjectEnableManager::UpdateObjectEnable() {
  if (delay > 0) StartCoroutine(ApplyAfterDelay());
  else ApplyObjectEnable();
}

void ObjectEnableManager::OnEnable() {
  // Without a list the manager governs its own object.
  if (listObject.empty()) listObject = {Ref<GameObject>(gameObject())};
  UpdateObjectEnable();
}

void HideOnDisable::OnDisable() { gameObject()->SetActive(false); }

}  // namespace game
