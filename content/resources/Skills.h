#pragma once
// The skills characters carry: a shared base with the icon, the healing
// skill (active, instant), the coin bonus skill (passive) and the auto play
// skill (active, for a while). Skill records are shared by the characters
// that list them; only the target of an active skill changes, at each play.
#include <memory>
#include <string>

#include "content/resources/CharacterSkill.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace game {

class BaseSkill : public engine::Object, public virtual ISkill {
 public:
  std::shared_ptr<engine::Sprite> icon;
  std::shared_ptr<engine::Sprite> Icon() const override { return icon; }

 protected:
  // A target kept weakly: a play's objects go with its scene, the skill stays.
  template <class Kind>
  class Target {
   public:
    // False (keeping the old one) when the object is not of that kind.
    bool Set(ISkillObject* object) {
      auto* kind = dynamic_cast<Kind*>(object);
      if (!kind) return false;
      kind_ = kind;
      life_ = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(object));
      scoped_ = life_.Raw() != nullptr;
      return true;
    }
    Kind* get() const { return scoped_ && !life_ ? nullptr : kind_; }
    engine::Object* object() const { return life_.get(); }

   private:
    Kind* kind_ = nullptr;
    engine::Ref<engine::Object> life_;
    bool scoped_ = false;
  };
};

class HealingSkill : public BaseSkill, public IActiveSkill {
 public:
  std::string TypeName() const override { return "HealingSkill"; }
  std::string skillName = "Healing";
  int refillTimeInSeconds = 30;
  int refillRate = 50;  // percent of the maximum health per use

  std::string Name() const override { return skillName; }
  std::string InformationIn(const Wording& inLanguage) const override;
  int RefillTimeInSeconds() const override { return refillTimeInSeconds; }
  int RefillRate() const { return refillRate; }
  int EffectionDuration() const override { return -1; }
  void SetTarget(ISkillObject* target) override;
  void Activate() override;
  void Deactivate() override {}
  IHealingSkillObject* targetObject() const { return target_.get(); }

 private:
  Target<IHealingSkillObject> target_;
};

class IncreaseCoinSkill : public BaseSkill, public IPassiveSkill, public IExtraInfoSkill {
 public:
  std::string TypeName() const override { return "IncreaseCoinSkill"; }
  std::string skillName = "Coin bonus";
  int xTimes = 2;

  std::string Name() const override { return skillName; }
  std::string InformationIn(const Wording& inLanguage) const override;
  std::string ExtraInfo() const override { return "x" + std::to_string(xTimes); }
  int XTimes() const { return xTimes; }
};

// Plays the notes by itself for a while, then gives the play back.
class AutoPlaySkill : public BaseSkill, public IActiveSkill {
 public:
  std::string TypeName() const override { return "AutoPlaySkill"; }
  std::string skillName = "Auto Play";
  int autoPlayTimeInSeconds = 5;
  int refillTimeInSeconds = 30;

  std::string Name() const override { return skillName; }
  std::string InformationIn(const Wording& inLanguage) const override;
  int RefillTimeInSeconds() const override { return refillTimeInSeconds; }
  int EffectionDuration() const override { return autoPlayTimeInSeconds; }
  void SetTarget(ISkillObject* target) override;
  void Activate() override;
  // Once per effect: the refill frames after the first find it over.
  void Deactivate() override;
  bool IsPlaying() const { return playing_; }

 private:
  Target<IAutoPlaySkillObject> target_;
  bool playing_ = false;
};

}  // namespace game
