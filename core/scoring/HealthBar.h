#pragma once
// The player's health during a play, drawn as a two-sided bar: the
// opponent's share as a fill, a slider carrying both character icons, icons
// that follow the balance of health, and the health as a whole number.
// Health at or below zero raises onDie on every decrease that ends there.
#include <string>

#include "content/resources/CharacterSkill.h"
#include "core/scoring/ScoringPlay.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

// A healing skill refills it (the whole part of MAX_HEALTH x percent / 100,
// as an ordinary increase).
class HealthBar : public Behaviour, public IHealingSkillObject {
 public:
  std::string TypeName() const override { return "HealthBar"; }

  float currentHealth = 30.0f;
  Ref<Image> fillImage;
  Ref<Slider> iconSlider;
  Ref<Image> myIcon, opIcon;
  // Image animations (ISpriteListAnimation); looked up on the icons when unset.
  Ref<Component> myIconAnimate, opIconAnimate;
  Ref<Text> txtHealth;
  SceneEvent<> onDie;
  float MAX_HEALTH = 0;
  Ref<Image> myHealthImage, opHealthImage;
  float healthIncreaseRatio = 0;
  Ref<Transform> timeBarTransformPosition;
  Vector3 timeBarPosition;

  void Awake() override;
  void Start() override;

  void RefillHealth(int percent) override;
  virtual void Decrease(float amount);
  virtual void Decrease(float amount, int minimum);
  virtual void UpdateBar(bool reset);
  virtual void Increase(int amount);

  void Init();
  void Reset(IHealthBarStage* map);
  void SetPlayerHealth(float health);
  void SetMaxHealth(float maximum);
  void RefillFull();
  void Copy(const HealthBar& other);
  // Tints the player's and the opponent's images with their characters'
  // colours (none given: the image keeps its own). A player's colour alike
  // the opponent's (one character on both sides) takes a shade of itself,
  // darker or, when dark, lighter, so the two shares still read apart.
  void TintSides(const engine::Color* mine, const engine::Color* theirs);
  static engine::Color ApartFrom(engine::Color mine, engine::Color theirs);
  void ChangeHealthIncreaseRatio(float ratio) { healthIncreaseRatio = ratio; }
  void ResetHealthIncreaseRatio();

  // The health fraction currentHealth / MAX_HEALTH.
  float HealthFraction() const { return MAX_HEALTH != 0 ? currentHealth / MAX_HEALTH : 0.0f; }

 protected:
  void UpdateIcons(IHealthBarCharacter* my, IHealthBarCharacter* op);
  void Notify();
  void FindIconAnimations();
  void ShowHealthText();
  // The play above, as ScoringPlay::ControllerAbove finds it, kept between hits.
  IScoringPlayController* Controller() const { return controller_.Of(this); }

 private:
  Dependency<IScoringPlayController> controller_;
};

// Holds an animator at the normalised time that matches the health the bar
// shows (its slider's current value).
class HealthBarAnimation : public Behaviour {
 public:
  std::string TypeName() const override { return "HealthBarAnimation"; }

  Ref<Animator> animator;
  std::string animationName;
  bool runWhenIncrease = true;
  bool runWhenDescrease = true;
  bool isReverse = false;
  float shownHealthFraction = -1;

  void Update() override;

 private:
  Dependency<IScoringPlayController> controller_;
};

}  // namespace game
