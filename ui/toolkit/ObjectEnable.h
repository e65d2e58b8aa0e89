#pragma once
// Showing and hiding scene objects by rules set up in the scenes: a remote
// feature switch (with a fallback the game configuration may supply) and
// conditions on a stored setting, the game mode or the screen orientation.
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/input/Screen.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "online/remote/RemoteFeature.h"
#include "ui/toolkit/BaseObjectEnableCondition.h"

namespace game {
using namespace engine;

class PlaySession;

using ConditionList = std::vector<Ref<BaseObjectEnableCondition>>;

// True while all conditions hold, asked in order; stops at the first false.
// An empty entry is a scene error and throws.
bool AllConditionsHold(const ConditionList& conditions, const std::string& owner);

class ObjectEnableByStoredSetting : public BaseObjectEnableCondition {
 public:
  std::string TypeName() const override { return "ObjectEnableByStoredSetting"; }
  std::string key;
  std::string value;

  bool IsEnabled() const override;
  // true stores `value` under `key`, false deletes the key.
  void SetEnable(bool enable);
  void SetEnable(const std::string& text);
};

class ObjectEnableByGameModeCondition : public BaseObjectEnableCondition {
 public:
  std::string TypeName() const override { return "ObjectEnableByGameModeCondition"; }
  std::vector<GameMode> gameModes;
  bool notInMode = false;

  // The mode of the play the scene hands down; free play without one.
  bool IsEnabled() const override;

 private:
  engine::Dependency<PlaySession> session_;
};

class ObjectEnableByScreenOrientation : public BaseObjectEnableCondition {
 public:
  std::string TypeName() const override { return "ObjectEnableByScreenOrientation"; }
  std::vector<ScreenOrientation> screenOrientationAvaiables;

  bool IsEnabled() const override;
};

// Follows one remote switch at start and at every later configuration load.
class RemoteSwitchEnableBase : public Behaviour {
 public:
  int DEFAULT = 1;
  RemoteFeature name = RemoteFeature::DEFAULT;
  std::string defaultVariableName;
  ConditionList othersObjectEnableCondition;

  virtual bool IsObjectEnabled() = 0;
  void ApplyObjectEnable();
  void Start() override;
  void OnDestroy() override;
  void RemapRefs(const RefRemap& remap) override {
    for (auto& c : othersObjectEnableCondition) remap(c);
  }

 protected:
  int RemoteValue();

 private:
  int listenerId_ = 0;
};

// Shown while the switch is above zero and the conditions hold.
class ObjectEnableController : public RemoteSwitchEnableBase {
 public:
  std::string TypeName() const override { return "ObjectEnableController"; }
  bool IsObjectEnabled() override;
};

// Shown while the switch is one of the accepted values and the conditions hold.
class GroupObjectEnableController : public RemoteSwitchEnableBase {
 public:
  std::string TypeName() const override { return "GroupObjectEnableController"; }
  std::vector<int> objectEnableConfigValues;
  std::string note;
  bool IsObjectEnabled() override;
};

// Shows or hides its list each time it is enabled, at once or after `delay`.
class ObjectEnableManager : public Behaviour {
 public:
  std::string TypeName() const override { return "ObjectEnableManager"; }
  ConditionList objectEnables;
  std::vector<Ref<GameObject>> listObject;
  float delay = 0;

  bool IsObjectEnabled() const;
  void ApplyObjectEnable();
  void UpdateObjectEnable();
  void OnEnable() override;
  void RemapRefs(const RefRemap& remap) override {
    for (auto& c : objectEnables) remap(c);
    for (auto& o : listObject) remap(o);
  }

 private:
  Routine ApplyAfterDelay();
};

// Hides its object whenever it is disabled, so it stays hidden when the
// parent shows again.
class HideOnDisable : public Behaviour {
 public:
  std::string TypeName() const override { return "HideOnDisable"; }
  void OnDisable() override;
};

}  // namespace game
