#pragma once
// Keeps a side mode's button closed until a story week is cleared: decided
// once when the screen starts. A locked button shows its lock, turns grey
// and, instead of opening the mode, shows a warning naming the week.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Button.h"
#include "ui/popups/SomethingWentWrong.h"

namespace game {

class LevelController;

class ModeLocker : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> lockIcon;
  engine::Ref<SomethingWentWrong> modeWarning;
  engine::Ref<engine::Button> button;
  // The story progress read; none: the level controller of the run.
  engine::Ref<LevelController> level;

  // The story week to clear, held to the catalogue's last week.
  virtual int RequiredWeek() const = 0;
  virtual void ShowLockedWarning();
  bool IsLocked() const;
  // The week's first song's singer, else "Week " and the week's ordinal
  // ("Week 0" for a week below 1).
  std::string RequiredWeekLabel() const;

  void Start() override;

  void RemapRefs(const engine::RefRemap& remap) override;

 protected:
  LevelController* Level() const;
  // RequiredWeek of a configured week.
  int HeldToCatalogue(int configured) const;
  // The warning's format ("{0}" is the week) put through the translator and shown.
  void ShowWarningText(const std::string& key, const std::string& format);
};

class ChallengeModeLocker : public engine::CopyableComponent<ChallengeModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "ChallengeModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

class ShottingGameModeLocker : public engine::CopyableComponent<ShottingGameModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "ShottingGameModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

// The lane-hop mode: BOUNCEWAY_MODE_UNLOCK_WEEK, held to the last week.
class BouncewayModeLocker : public engine::CopyableComponent<BouncewayModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "BouncewayModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

class TwoDrummelModeLocker : public engine::CopyableComponent<TwoDrummelModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "TwoDrummelModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

// The character test's and the note-up mode's buttons: each names the story
// week whose clearing opens its mode and the warning a locked tap shows.
class CharacterTestModeLocker : public engine::CopyableComponent<CharacterTestModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "CharacterTestModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

class NodeUpModeLocker : public engine::CopyableComponent<NodeUpModeLocker, ModeLocker> {
 public:
  std::string TypeName() const override { return "NodeUpModeLocker"; }
  int RequiredWeek() const override;
  void ShowLockedWarning() override;
};

}  // namespace game
