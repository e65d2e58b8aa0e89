#pragma once
// Builds stage characters the way a scene template would: an inactive object
// with its renderer and animator, fields set, then activated (creation runs).
#include <memory>
#include <string>
#include <vector>

#include "core/stage/Character.h"
#include "core/stage/StagePlay.h"
#include "engine/render/AnimatorController.h"
#include "engine/testing/EngineTest.h"

namespace game::testing {

// The play as the stage sees it, recording what the stage asks of it.
class FakeStagePlay : public IStagePlay {
 public:
  int32_t beatIndex = 0;
  float stepDuration = 0.125f;  // 120 BPM
  std::vector<engine::GameObject*> listeners;
  int healthBarRedraws = 0;

  int32_t BeatIndex() const override { return beatIndex; }
  float StepDuration() const override { return stepDuration; }
  void AddBeatListener(engine::GameObject* object) override { listeners.push_back(object); }
  void RedrawHealthBar() override { ++healthBarRedraws; }
};

struct AnimSetup {
  std::vector<std::string> triggers;  // trigger parameters
  std::vector<std::string> floats{"IdleSpeed"};
  std::vector<std::pair<std::string, float>> states{{"Idle", 1.0f}};  // first is the default
};

inline std::shared_ptr<engine::AnimatorController> MakeController(const AnimSetup& setup) {
  auto c = std::make_shared<engine::AnimatorController>();
  for (auto& [name, length] : setup.states)
    c->AddState(name, std::make_shared<engine::AnimationClip>(name, length, true));
  for (auto& t : setup.triggers) c->AddParameter(t, engine::AnimatorControllerParameterType::Trigger);
  for (auto& f : setup.floats) c->AddParameter(f, engine::AnimatorControllerParameterType::Float);
  return c;
}

// Every trigger name of the four directions for the given prefixes.
inline std::vector<std::string> DirectionTriggers(std::vector<std::string> prefixes, int directions = 4) {
  std::vector<std::string> out;
  for (auto& p : prefixes)
    for (int d = 0; d < directions; ++d) out.push_back(p + std::to_string(d));
  return out;
}

class StageTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    IStagePlay::current = nullptr;
    engine::EngineTest::TearDown();
  }

  // A character with a sprite on its own object and the given animations;
  // `setup` runs before creation, as the template's values would.
  template <class Setup>
  Character* MakeCharacter(const std::string& name, const AnimSetup& animSetup, Setup setup,
                           engine::Transform* parent = nullptr) {
    engine::GameObject* go = Create(name, parent);
    go->SetActive(false);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->set_sharedMaterial(std::make_shared<engine::Material>("Sprites/Default"));
    auto* anim = go->AddComponent<engine::Animator>();
    anim->set_runtimeAnimatorController(MakeController(animSetup));
    auto* c = go->AddComponent<Character>();
    c->animator = anim;
    setup(*c);
    go->SetActive(true);
    anim->ClearCalls();
    return c;
  }
  Character* MakeCharacter(const std::string& name, const AnimSetup& animSetup = {}) {
    return MakeCharacter(name, animSetup, [](Character&) {});
  }

  // Names passed to SetTrigger, in order.
  static std::vector<std::string> Triggers(const Character* c) {
    std::vector<std::string> out;
    for (auto& call : c->animator->calls())
      if (call.method == "SetTrigger") out.push_back(call.name);
    return out;
  }
  static int CountCalls(const Character* c, const std::string& method, const std::string& name) {
    int n = 0;
    for (auto& call : c->animator->calls())
      if (call.method == method && call.name == name) ++n;
    return n;
  }
};

}  // namespace game::testing
