#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/AnimatorStateMachine.h"

using namespace engine;

namespace {

// Idle (loops, 1 s) -Touch-> Hit (0.5 s) -end-> Idle; any state -Miss-> Miss (0.25 s).
std::shared_ptr<AnimatorController> MakeController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", std::make_shared<AnimationClip>("idle", 1.0f, true));
  c->AddState("Hit", std::make_shared<AnimationClip>("hit", 0.5f));
  c->AddState("Miss", std::make_shared<AnimationClip>("miss", 0.25f));
  c->AddTriggerTransition("Idle", "Touch", "Hit");
  c->AddExitTransition("Hit", "Idle");
  c->AddTriggerTransition("", "Miss", "Miss");
  c->AddParameter("IdleSpeed", AnimatorControllerParameterType::Float);
  return c;
}

struct FramedMachine : AnimatorStateMachine {
  int frame = 0;
  int CurrentFrame() const override { return frame; }
};

TEST(AnimatorStateMachineTest, TriggersMoveThroughStatesAndClipEndReturns) {
  FramedMachine a;
  a.set_runtimeAnimatorController(MakeController());
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 1.0f);

  a.SetTrigger("Touch");
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // takes effect at the next step
  a.Advance(0.1f);
  auto hit = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(hit.IsName("Hit"));
  ASSERT_EQ(a.GetCurrentAnimatorClipInfo(0).size(), 1u);
  EXPECT_EQ(a.GetCurrentAnimatorClipInfo(0)[0].clip->name, "hit");
  EXPECT_FLOAT_EQ(hit.length, 0.5f);
  EXPECT_EQ(hit.shortNameHash, StringToHash("Hit"));
  EXPECT_FALSE(a.IsTriggerSet("Touch"));  // consumed

  a.Advance(0.25f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a.Advance(0.25f);  // reaches the end of the clip
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  a.SetTrigger("Miss");  // from any state
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Miss"));
}

TEST(AnimatorStateMachineTest, UnusedTriggerStaysSetUntilReset) {
  AnimatorStateMachine a;
  a.set_runtimeAnimatorController(MakeController());
  a.Play("Miss");
  a.SetTrigger("Touch");  // no Touch transition out of Miss
  a.Advance(0.1f);
  EXPECT_TRUE(a.IsTriggerSet("Touch"));
  a.ResetTrigger("Touch");
  EXPECT_FALSE(a.IsTriggerSet("Touch"));
}

TEST(AnimatorStateMachineTest, SpeedScalesTimeAndZeroPauses) {
  AnimatorStateMachine a;
  a.set_runtimeAnimatorController(MakeController());
  a.speed = 2;
  a.Advance(0.25f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a.speed = 0;
  a.Advance(1.0f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.0f);
}

TEST(AnimatorStateMachineTest, SpeedParameterMultipliesTheStateSpeed) {
  auto c = MakeController();
  c->layers[0].states[0].speedParameter = "IdleSpeed";
  c->layers[0].states[1].speedParameter = "NoSuchParameter";
  AnimatorStateMachine a;
  a.set_runtimeAnimatorController(c);
  a.SetFloat("IdleSpeed", 0.5f);
  a.Advance(0.5f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).speed, 0.5f);
  // A parameter the controller lacks leaves the state running at its own speed.
  a.SetTrigger("Touch");
  a.Advance(0.0f);
  a.Advance(0.25f);
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).name, "Hit");
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).speed, 1.0f);
}

TEST(AnimatorStateMachineTest, PlayKeepsTimeOfTheCurrentStateUnlessGivenOne) {
  AnimatorStateMachine a;
  a.set_runtimeAnimatorController(MakeController());
  a.Advance(0.4f);
  a.Play("Idle");
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
  a.Play("Idle", 0, 0.0f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  a.Play("Hit", -1, 0.5f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a.Play(StringToHash("Miss"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Miss"));
  a.CrossFade("Idle", 0.2f);
  EXPECT_TRUE(a.IsInTransition(0));
  a.Advance(0.25f);
  EXPECT_FALSE(a.IsInTransition(0));
}

TEST(AnimatorStateMachineTest, MissingParametersAndStatesAreLoggedNoOps) {
  LogCapture log;
  AnimatorStateMachine a;
  a.SetTrigger("Touch");  // no controller yet
  a.set_runtimeAnimatorController(MakeController());
  a.SetTrigger("touch");   // exact case only
  a.SetFloat("Touch", 1);  // wrong kind
  a.Play("Nowhere");
  EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
  EXPECT_TRUE(log.Contains("Parameter 'touch' does not exist."));
  EXPECT_TRUE(log.Contains("State could not be found"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a.Advance(0.1f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST(AnimatorStateMachineTest, TransitionsAddedAfterTheControllerWasSetAreTaken) {
  auto c = MakeController();
  AnimatorStateMachine a;
  a.set_runtimeAnimatorController(c);
  a.Play("Miss");
  // Out of Miss on Touch, and on a float the controller does not have (never).
  c->AddTriggerTransition("Miss", "Touch", "Hit");
  c->layers[0].states[2].transitions.front().conditions.push_back({AnimatorConditionMode::Greater, "Nowhere", 0});
  a.SetTrigger("Touch");
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Miss"));
  c->layers[0].states[2].transitions.front().conditions.pop_back();
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  EXPECT_FALSE(a.IsTriggerSet("Touch"));  // consumed by the new transition
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).fullPathHash, StringToHash("Base Layer.Hit"));
  // Out of Idle once an exit time far off is dropped: then its condition alone decides.
  a.Play("Idle");
  c->layers[0].states[0].transitions.push_back(
      {"Miss", {{AnimatorConditionMode::Greater, "IdleSpeed", -1}}, true, 100});
  for (int i = 0; i < 3; ++i) a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  c->layers[0].states[0].transitions.back().hasExitTime = false;
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Miss"));
}

// Steps in which nothing could change are not looked at again; a change of a
// parameter, or of the state by a Play, is.
TEST(AnimatorStateMachineTest, ATransitionOnConditionsAloneFiresOnceItCanAfterIdleSteps) {
  auto c = MakeController();
  c->AddParameter("Ready", AnimatorControllerParameterType::Bool);
  c->AddParameter("Level", AnimatorControllerParameterType::Int);
  c->layers[0].states[2].transitions.push_back({"Hit", {{AnimatorConditionMode::If, "Ready", 0}}});
  c->layers[0].states[0].transitions.push_back({"Miss", {{AnimatorConditionMode::Greater, "Level", 2}}});
  AnimatorStateMachine a;
  a.set_runtimeAnimatorController(c);
  for (int i = 0; i < 50; ++i) a.Advance(0.01f);
  a.SetInteger("Level", 2);  // not yet above 2
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a.SetInteger("Level", 3);
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Miss"));
  // Ready held all along: a Play into Miss, no parameter changed, still leaves it.
  a.SetInteger("Level", 0);
  a.SetBool("Ready", true);
  a.Play("Idle");
  a.Advance(0.01f);
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a.Play("Miss");
  a.Advance(0.01f);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Hit"));
}

TEST(AnimatorStateMachineTest, RecordsCallsWithTheirFrame) {
  FramedMachine a;
  a.set_runtimeAnimatorController(MakeController());
  a.frame = 7;
  a.SetTrigger("Touch");
  a.frame = 9;
  a.Play("Hit", 0, 0.25f);
  a.SetFloat("IdleSpeed", 1.5f);
  ASSERT_EQ(a.calls().size(), 3u);
  EXPECT_EQ(a.calls()[0].frame, 7);
  EXPECT_EQ(a.calls()[0].method, "SetTrigger");
  EXPECT_EQ(a.calls()[0].name, "Touch");
  EXPECT_EQ(a.calls()[1].method, "Play");
  EXPECT_EQ(a.calls()[1].frame, 9);
  EXPECT_FLOAT_EQ(a.calls()[1].value, 0.25f);
  EXPECT_EQ(a.calls()[1].layer, 0);
  EXPECT_FLOAT_EQ(a.GetFloat("IdleSpeed"), 1.5f);
}

TEST(AnimatorStateMachineTest, ClipEventsFireOncePerPass) {
  auto c = std::make_shared<AnimatorController>();
  auto loop = std::make_shared<AnimationClip>("loop", 1.0f, true);
  for (auto [time, name] : {std::pair{0.0f, "Start"}, std::pair{0.5f, "Mid"}}) {
    AnimationEvent e;
    e.time = time;
    e.functionName = name;
    loop->events.push_back(e);
  }
  c->AddState("Loop", loop);
  AnimatorStateMachine a;
  std::vector<std::string> fired;
  a.onAnimationEvent = [&](const AnimationEvent& e) { fired.push_back(e.functionName); };
  a.set_runtimeAnimatorController(c);
  a.Advance(0.25f);
  a.Advance(0.5f);  // 0.75: Mid
  a.Advance(0.5f);  // 1.25: Start of the second pass
  a.Advance(0.0f);
  EXPECT_EQ(fired, (std::vector<std::string>{"Start", "Mid", "Start"}));
}

// A clip event's handler may edit the controller, play a state or swap the
// controller in the very step that fired it; the step goes on from what the
// handler left. Without a handler the step takes the planned transition.
TEST(AnimatorStateMachineTest, ClipEventHandlersEditsStandInTheirStep) {
  struct Case {
    const char* what;
    std::function<void(AnimatorStateMachine&, AnimatorController&)> handler;  // empty: none set
    const char* stateAfter;
  };
  const std::vector<Case> cases = {
      {"no handler: the Touch trigger leads to Hit", nullptr, "Hit"},
      {"a handler that does nothing", [](AnimatorStateMachine&, AnimatorController&) {}, "Hit"},
      {"a handler adds an any-state transition on Touch to Miss, taken first",
       [](AnimatorStateMachine&, AnimatorController& c) { c.AddTriggerTransition("", "Touch", "Miss"); }, "Miss"},
      {"a handler plays Miss: its choice stands this step",
       [](AnimatorStateMachine& a, AnimatorController&) { a.Play("Miss"); }, "Miss"},
      {"a handler swaps the controller",
       [](AnimatorStateMachine& a, AnimatorController&) {
         auto other = std::make_shared<AnimatorController>();
         other->AddState("Other", std::make_shared<AnimationClip>("other", 1.0f, true));
         a.set_runtimeAnimatorController(other);
       },
       "Other"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = MakeController();
    AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "Beat";
    c->layers[0].states[0].motion->events.push_back(e);
    AnimatorStateMachine a;
    a.set_runtimeAnimatorController(c);
    // The machine alone owns its controller: one swapped away in a handler
    // lives on until the step that fired it is done with it.
    AnimatorController* own = c.get();
    c.reset();
    int calls = 0;
    if (k.handler)
      a.onAnimationEvent = [&](const AnimationEvent&) {
        if (calls++ == 0) k.handler(a, *own);
      };
    a.Advance(0.25f);
    a.SetTrigger("Touch");
    a.Advance(0.5f);  // 0.75: passes the event
    EXPECT_EQ(calls, k.handler ? 1 : 0);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(k.stateAfter));
  }
}

TEST(AnimatorControllerTest, ClipsListedOnceAndHashesStable) {
  auto c = MakeController();
  auto clip = c->layers[0].states[0].motion;
  c->AddState("IdleAgain", clip);
  auto clips = c->animationClips();
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->name, "idle");
  EXPECT_EQ(StringToHash("Idle"), StringToHash("Idle"));
  EXPECT_NE(StringToHash("Idle"), StringToHash("idle"));
  EXPECT_EQ(StringToHash("123456789"), static_cast<int>(0xCBF43926u));  // CRC-32 check value
}

}  // namespace
