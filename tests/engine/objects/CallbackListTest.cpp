// The loop visits only behaviours that define a callback, read from their
// class; whatever way a class defines it, the callback still runs, in
// creation order, for copies too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> calls;

// Defines Update only.
class Walker : public Behaviour {
 public:
  void Update() override { calls.push_back(name + ".Update"); }
};
// Defines LateUpdate only, out of sight of outside code.
class Watcher : public Behaviour {
 private:
  void LateUpdate() override { calls.push_back(name + ".LateUpdate"); }
};
// Gets its callbacks from a base between it and Behaviour.
class Stepper : public Walker {
 public:
  void FixedUpdate() override { calls.push_back(name + ".FixedUpdate"); }
};
class Runner : public Stepper {};
// Overloads Update: the loop's Update must still run.
class Overloaded : public Behaviour {
 public:
  void Update() override { calls.push_back(name + ".Update"); }
  void Update(int times) { (void)times; }
};
// Defines none of the three.
class Idle : public Behaviour {};
// Destroys its victim from its Update.
class Remover : public Behaviour {
 public:
  GameObject* victim = nullptr;
  void Update() override {
    if (victim) Object::DestroyImmediate(victim);
    victim = nullptr;
  }
};

static_assert(detail::BehaviourCallbacks<Walker>() == detail::kCallsUpdate);
static_assert(detail::BehaviourCallbacks<Idle>() == 0);
static_assert(detail::BehaviourCallbacks<Runner>() == (detail::kCallsUpdate | detail::kCallsFixedUpdate));
// Hidden or overloaded callbacks count as defined.
static_assert(detail::BehaviourCallbacks<Watcher>() == detail::kCallsLateUpdate);
static_assert(detail::BehaviourCallbacks<Overloaded>() == detail::kCallsUpdate);

class CallbackListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    calls.clear();
    Time::set_fixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
  }
};

TEST_F(CallbackListTest, EachCallbackRunsOnItsDefinersInCreationOrder) {
  Create("a")->AddComponent<Walker>();
  Create("b")->AddComponent<Watcher>();
  Create("c")->AddComponent<Runner>();
  Create("d")->AddComponent<Overloaded>();
  Create("e")->AddComponent<Idle>();
  GameObject* f = Create("f");
  f->AddComponent<Watcher>();
  f->AddComponent<Walker>();
  RunFrame();  // Start
  calls.clear();
  RunFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.FixedUpdate", "a.Update", "c.Update", "d.Update", "f.Update",
                                             "b.LateUpdate", "f.LateUpdate"}));
}

TEST_F(CallbackListTest, CopiesKeepTheirClassCallbacksAndRemovalsTakeEffectInTheFrame) {
  GameObject* killer = Create("killer");
  auto* remover = killer->AddComponent<Remover>();
  GameObject* source = Create("src");
  source->AddComponent<Watcher>();
  source->AddComponent<Runner>();
  GameObject* copy = Object::Instantiate(source);
  for (auto* c : copy->GetAllComponents()) c->name = "copy";
  RunFrame();
  calls.clear();
  RunFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"src.FixedUpdate", "copy.FixedUpdate", "src.Update", "copy.Update",
                                             "src.LateUpdate", "copy.LateUpdate"}));

  // Destroyed at once by an earlier Update: its own Update and LateUpdate
  // are skipped in that very frame.
  remover->victim = source;
  calls.clear();
  RunFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"src.FixedUpdate", "copy.FixedUpdate", "copy.Update", "copy.LateUpdate"}));
}

}  // namespace
}  // namespace engine
