// The character of a stage role: its coin multiplier and its template load.
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "content/loading/SelectedCharacter.h"
#include "content/resources/Skills.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/content/loading/LoadTestSupport.h"

namespace game {
namespace {

// Makes a coin skill with the given factor, or a healing skill that carries the number as its
// refill rate, where it must not be taken for a factor.
std::shared_ptr<ISkill> Skill(bool coins, int times) {
  if (!coins) {
    auto heal = std::make_shared<HealingSkill>();
    heal->refillRate = times;
    return heal;
  }
  auto skill = std::make_shared<IncreaseCoinSkill>();
  skill->xTimes = times;
  return skill;
}

// A resource whose load yields what the test says and notes each step it takes.
class ScriptedResource : public CharacterResource {
 public:
  explicit ScriptedResource(std::vector<std::string> script) : script_(std::move(script)) {}
  // The routine gets its own copy of the script but writes to steps and reads found through
  // pointers, so this resource must outlive it.
  LoadRoutine LoadCharacter(engine::Behaviour*) override { return Run(script_, &steps, &found); }
  std::vector<std::string> steps;
  engine::GameObject* found = nullptr;

 private:
  static LoadRoutine Run(std::vector<std::string> script, std::vector<std::string>* steps, engine::GameObject** found) {
    for (const std::string& what : script) {
      // Noted before the step is carried out. The list therefore ends with the last step that was
      // reached, even if the routine is dropped there.
      steps->push_back(what);
      if (what == "wait") {
        co_await engine::NextFrame();
      } else if (what == "success") {
        LoadValue v = LoadSuccessResult{engine::Ref<engine::Object>(*found), nullptr};
        co_yield v;
      } else {
        LoadValue v = LoadFailureResult{};
        co_yield v;
      }
    }
  }
  std::vector<std::string> script_;
};

class SelectedCharacterTest : public engine::EngineTest {};

TEST_F(SelectedCharacterTest, TheFirstCoinSkillGivesTheMultiplier) {
  struct Case {
    const char* name;
    int skillsSwitch;
    CharacterSkills skills;
    int multiplier;
  };
  // A healing skill with a number larger than the coin factors beside it, so taking it by mistake
  // would show as 9.
  auto heal = Skill(false, 9);
  // In the first case the healing skill and the null entry are passed over, the x3 skill decides
  // and the x5 skill adds nothing. Without a coin skill, or with the switch at 0, the factor is 1.
  // A factor of 0 or -2 comes through as it is.
  const Case cases[] = {
      {"heal, coins x3, coins x5", 1, {heal, nullptr, Skill(true, 3), Skill(true, 5)}, 3},
      {"no skills", 1, {}, 1},
      {"skills switched off", 0, {Skill(true, 3)}, 1},
      {"coins x0", 1, {Skill(true, 0)}, 0},
      {"coins x-2", 2, {Skill(true, -2)}, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameConfig::ENABLE_CHARACTER_SKILL = c.skillsSwitch;
    auto resource = std::make_shared<CharacterResource>();
    resource->skills = c.skills;
    auto selected = SelectedCharacter::ForHero(resource);
    EXPECT_EQ(selected->CoinMultiplier(), c.multiplier);
    // Switched off, the list is empty. Switched on, it is complete, so the null entry counts too
    // and the first case gives 4.
    EXPECT_EQ(selected->Skills().size(), c.skillsSwitch >= 1 ? c.skills.size() : 0u);
  }
}

TEST_F(SelectedCharacterTest, EachRoleHasItsDefaultIdAndTheVoiceSwitchIsStoredPerCharacter) {
  auto pal = std::make_shared<CharacterResource>();
  pal->id = "pal";
  EXPECT_EQ(SelectedCharacter::ForHero(pal)->DefaultCharacterId, "default-hero");
  EXPECT_EQ(SelectedCharacter::ForOpponent(pal)->DefaultCharacterId, "default-op");
  EXPECT_EQ(SelectedCharacter::ForPartner(pal)->DefaultCharacterId, "default-partner");
  EXPECT_EQ(SelectedCharacter::ForPartner(pal)->Resource(), pal);
  auto selected = SelectedCharacter::ForHero(pal);
  EXPECT_TRUE(selected->IsVoiceEnabled()) << "on when never set";
  pal->SetVoiceEnabled(false);
  // The character's id is the end of the key: "pal" gives "CharacterVoicepal". The fallback of -1
  // tells a stored 0 from a setting that was never written.
  EXPECT_EQ(engine::Settings::GetInt("CharacterVoicepal", -1), 0);
  EXPECT_FALSE(selected->IsVoiceEnabled());
}

TEST_F(SelectedCharacterTest, TheTemplateLoadPassesEverythingOnButAFailure) {
  struct Case {
    const char* name;
    std::vector<std::string> script;
    std::vector<std::string> seen;
    std::vector<std::string> steps;  // what the resource's load got to do
  };
  // A failure ends the load without being passed on, so the caller sees "end" right after the
  // steps before it. The resource's load is not stepped further either: the last entry of the
  // second and third scripts is missing from their steps.
  const Case cases[] = {
      {"a wait, then the template",
       {"wait", "success"},
       {"wait", "success GameObject:hero", "end"},
       {"wait", "success"}},
      {"a failure ends it", {"failure", "success"}, {"end"}, {"failure"}},
      {"a wait, then a failure", {"wait", "failure", "wait"}, {"wait", "end"}, {"wait", "failure"}},
  };
  engine::GameObject* hero = Create("hero");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto resource = std::make_shared<ScriptedResource>(c.script);
    resource->found = hero;
    // The SelectedCharacter is not kept beyond this statement, but the resource is, as its routine
    // writes to it while being stepped.
    LoadRoutine routine = SelectedCharacter::ForHero(resource)->LoadTemplate(nullptr);
    EXPECT_EQ(load_test::StepAll(routine), c.seen);
    EXPECT_EQ(resource->steps, c.steps);
  }
}

}  // namespace
}  // namespace game
