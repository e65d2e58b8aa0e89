/*
 * The doubles keep what they were told in public fields, which tests set before a call and read
 * after it. ScoringTest creates the play controller, and the controller provides itself to the
 * scene as the running play, where the code under test finds it. Its stage and bar start out null
 * and are filled in by the fixtures that need them.
 */
#pragma once
// Recording stand-ins for the play controller, the stage, the characters,
// icon animations and scene triggers, plus a fixture that installs the
// controller as the running play.
#include <memory>
#include <string>
#include <vector>

#include "core/play/level/GameStatic.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/ScoringPlay.h"
#include "core/timing/DoTrigger.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependencies.h"
#include "engine/testing/EngineTest.h"

namespace game::testing {

// The picture is a blank 4 by 4 texture; the name is what tells one sprite from another in the
// tests.
inline std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4), engine::Vector2(0.5f, 0.5f));
  sprite->name = name;
  return sprite;
}

// The icon names are built from the character and its state, such as "my-full" or "op-die". An
// animated list holds a single frame with "-0" appended, so a test can tell from the name which
// character and state was chosen, and whether as a still or an animation.
class FakeCharacter : public IHealthBarCharacter {
 public:
  explicit FakeCharacter(const std::string& who) {
    icons.icon = MakeSprite(who + "-normal");
    icons.iconFull = MakeSprite(who + "-full");
    icons.iconDie = MakeSprite(who + "-die");
    icons.iconAnimated = {MakeSprite(who + "-normal-0")};
    icons.iconFullAnimated = {MakeSprite(who + "-full-0")};
    icons.iconDieAnimated = {MakeSprite(who + "-die-0")};
  }
  HealthIconSet icons;
  int prepared = 0;
  const HealthIconSet& HealthIcons() const override { return icons; }
  void PrepareCharacterIcon() override { ++prepared; }
};

class FakeStage : public IHealthBarStage {
 public:
  float mapMaxHealth = 0;
  FakeCharacter my{"my"}, op{"op"}, partner{"partner"};
  float maxHealth() const override { return mapMaxHealth; }
  // The interface has const getters that return mutable pointers, hence the casts.
  // PrepareCharacterIcon changes the count through them, which is valid as long as the stage
  // object itself is not declared const.
  IHealthBarCharacter* CurrentMyPlayer() const override { return const_cast<FakeCharacter*>(&my); }
  IHealthBarCharacter* CurrentOpPlayer() const override { return const_cast<FakeCharacter*>(&op); }
  IHealthBarCharacter* CurrentPartnerPlayer() const override { return const_cast<FakeCharacter*>(&partner); }
};

class FakePlayController : public engine::Behaviour, public IScoringPlayController {
 public:
  // Handed down the scene as the play, for as long as it lives.
  void Awake() override { engine::Dependencies::OfScene().Provide<IScoringPlayController>(this); }
  bool playing = true;
  float controllerMaxHealth = 0;
  // The controller does not own the stage or the bar; whoever sets them must keep them alive while
  // the play uses them.
  IHealthBarStage* stage = nullptr;
  HealthBar* bar = nullptr;
  float accuracy = 100;
  std::vector<float> notifiedFractions;  // the bar's fraction at each notification
  int tints = 0;
  int gameOvers = 0;

  bool IsPlaying() const override { return playing; }
  float maxHealth() const override { return controllerMaxHealth; }
  IHealthBarStage* mapData() const override { return stage; }
  HealthBar* healthBar() const override { return bar; }
  // Reads the fraction at the moment of the call, so the list shows whether the health had already
  // changed when the notification came. Without a bar it records -1.
  void OnUpdateHealthBar() override { notifiedFractions.push_back(bar ? bar->HealthFraction() : -1); }
  void LoadCustomCharacterHealthBar(IHealthBarCharacter*, IHealthBarCharacter*) override { ++tints; }
  // Ends the play as well as counting, so later health changes are ignored until a test sets
  // playing to true again.
  void PreGameOver() override {
    ++gameOvers;
    playing = false;
  }
  float GetAccuracy() const override { return accuracy; }
};

class FakeSpriteAnimation : public engine::Behaviour, public ISpriteListAnimation {
 public:
  // One copied list per call, in call order, so repeated updates with the same sprites can be
  // counted.
  std::vector<std::vector<std::shared_ptr<engine::Sprite>>> lists;
  void UpdateSpriteList(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) override {
    lists.push_back(sprites);
  }
};

// Appends its label to a shared log when fired: a scene trigger of the
// kind a stage wires into its bands.
class FakeTrigger : public DoTrigger {
 public:
  std::string label;
  // Not owned: the log must outlive the trigger. With null the trigger fires without recording.
  std::vector<std::string>* log = nullptr;
  void Trigger() override {
    if (log) log->push_back(label);
  }
};

// Base fixture. A derived SetUp calls this one first, so that the play is in the scene before the
// widgets that look for it are created.
class ScoringTest : public engine::EngineTest {
 protected:
  FakePlayController* controller = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    controller = Create("GameController")->AddComponent<FakePlayController>();
  }
  // Puts the trigger on an object of its own. Triggers that share one log leave their labels there
  // in the order in which they fired.
  FakeTrigger* Trigger(const std::string& label, std::vector<std::string>* log) {
    auto* t = Create("trigger-" + label)->AddComponent<FakeTrigger>();
    t->label = label;
    t->log = log;
    return t;
  }
};

}  // namespace game::testing
