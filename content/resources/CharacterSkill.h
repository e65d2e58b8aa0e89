#pragma once
// Skills a character brings into a play. Active skills are triggered from
// the skill bar and act on a target of the play; passive ones act by
// themselves (the coin bonus at the end of a play).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"

namespace game {

// Something of the play a skill can act on.
class ISkillObject {
 public:
  virtual ~ISkillObject() = default;
};

// Health a skill can refill (the play's health bar).
class IHealingSkillObject : public virtual ISkillObject {
 public:
  virtual void RefillHealth(int percent) = 0;
};

// A play that can hit its notes by itself (the play controller).
class IAutoPlaySkillObject : public virtual ISkillObject {
 public:
  virtual void AutoPlay() = 0;
  virtual void StopAutoPlay() = 0;
};

class ISkill {
 public:
  virtual ~ISkill() = default;
  // The description, its wording read through `inLanguage` first: the screen
  // showing it passes its translator. None: the English.
  using Wording = std::function<std::string(const std::string&)>;
  virtual std::string InformationIn(const Wording& inLanguage) const = 0;
  std::string Information() const { return InformationIn({}); }
  virtual std::shared_ptr<engine::Sprite> Icon() const = 0;
  virtual std::string Name() const = 0;
};

class IActiveSkill : public virtual ISkill {
 public:
  virtual int RefillTimeInSeconds() const = 0;
  // Seconds the effect lasts; -1 for an instant one.
  virtual int EffectionDuration() const = 0;
  // Each skill keeps the target kind it can use and ignores the others.
  virtual void SetTarget(ISkillObject* target) = 0;
  virtual void Activate() = 0;
  // Called on every frame of the refill: must bear repeated calls.
  virtual void Deactivate() = 0;
};

class IPassiveSkill : public virtual ISkill {};

// A short label over the skill's icon ("x2").
class IExtraInfoSkill : public virtual ISkill {
 public:
  virtual std::string ExtraInfo() const = 0;
};

using CharacterSkills = std::vector<std::shared_ptr<ISkill>>;

// The xTimes of the first coin bonus skill in list order; 1 without one.
int CoinMultiplier(const CharacterSkills& skills);

}  // namespace game
