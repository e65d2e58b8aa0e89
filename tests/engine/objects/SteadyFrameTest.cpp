// A busy scene's steady frames allocate nothing: callbacks, objects switched
// on and off as pools do, animators with parameters, transitions and clip
// events, messages, scene events, playing sources, routines, tweens and
// screen shakes made and ended.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Messages.h"
#include "engine/objects/SceneEvent.h"
#include "engine/render/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/TransformShake.h"
#include "engine/tweens/Tweens.h"

namespace engine {
namespace {

struct Counts {
  int updates = 0, lateUpdates = 0, fixedUpdates = 0, enables = 0, steps = 0, routinesDone = 0, beats = 0;
};
Counts counts;

class Mover : public Behaviour {
 public:
  void Update() override { ++counts.updates; }
  void LateUpdate() override { ++counts.lateUpdates; }
  void FixedUpdate() override { ++counts.fixedUpdates; }
  void OnEnable() override { ++counts.enables; }
  void OnStep() { ++counts.steps; }
  void OnBeat() { ++counts.beats; }
};
const bool kMoverMessages = Messages::Register<Mover>("OnStep", &Mover::OnStep);

Routine TwoFrames() {
  co_await NextFrame();
  co_await NextFrame();
  ++counts.routinesDone;
}

// Each frame: one pooled object off, another on; a trigger set; a scene
// event with a listener bound in the scene and one added by code; a routine,
// a tween and a shake restarted while the last one runs, now and then.
class Driver : public Behaviour {
 public:
  std::vector<GameObject*> pooled;
  Animator* animator = nullptr;
  SceneEvent<> onBeat;
  TransformShake shake{TransformShake::Channel::Position, "ShakeOfTheSteadyScene"};
  float value = 0;
  int frame = 0;
  void Update() override {
    onBeat.Invoke();
    if (frame % 13 == 0) {
      shake.CompleteRunning();
      shake.Start(transform(), 0.3f, 0.1f, 10, 90);
    }
    ++frame;
    pooled[static_cast<size_t>(frame) % pooled.size()]->SetActive(false);
    pooled[static_cast<size_t>(frame + 2) % pooled.size()]->SetActive(true);
    if (frame % 20 == 0) animator->SetTrigger(frame % 40 ? "Left" : "Right");
    animator->SetFloat("Pace", 1.0f + static_cast<float>(frame % 3) * 0.25f);
    if (!gameObject()->GetComponentInChildren<Mover>()) value = -1;
    if (frame % 5 == 0) StartCoroutine(TwoFrames());
    if (frame % 7 == 0) Tweens::Float([this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.2f);
  }
};

std::shared_ptr<AnimatorController> Dancer() {
  auto c = std::make_shared<AnimatorController>();
  auto beat = std::make_shared<AnimationClip>("beat", 0.5f, true);
  AnimationEvent e;
  e.time = 0.25f;
  e.functionName = "OnStep";
  beat->events.push_back(e);
  c->AddState("Idle", beat).speedParameter = "Pace";
  c->AddState("Left", std::make_shared<AnimationClip>("left", 0.1f));
  c->AddState("Right", std::make_shared<AnimationClip>("right", 0.1f));
  c->AddTriggerTransition("", "Left", "Left");
  c->AddTriggerTransition("", "Right", "Right");
  c->AddExitTransition("Left", "Idle");
  c->AddExitTransition("Right", "Idle");
  c->AddParameter("Pace", AnimatorControllerParameterType::Float).defaultFloat = 1;
  return c;
}

class SteadyFrameTest : public EngineTest {};

std::vector<int>* volatile kept = nullptr;

TEST_F(SteadyFrameTest, TheCounterSeesAnAllocation) {
  testutil::AllocationCounter counter;
  kept = new std::vector<int>(8);
  const size_t seen = counter.count();
  delete kept;
  EXPECT_EQ(seen, 2u);  // the vector and its storage
}

TEST_F(SteadyFrameTest, ABusySceneAllocatesNothingOnceWarm) {
  counts = {};
  GameObject* root = Create("Stage");
  auto* driver = root->AddComponent<Driver>();
  for (int i = 0; i < 40; ++i) Create("Mover", root->transform())->AddComponent<Mover>();
  driver->onBeat.AddPersistentListener(root->GetComponentInChildren<Mover>(), &Mover::OnBeat);
  driver->onBeat.AddListener([] { ++counts.beats; });
  for (int i = 0; i < 6; ++i) {
    GameObject* item = Create("Pooled", root->transform());
    item->AddComponent<Mover>();
    Create("Part", item->transform())->AddComponent<Mover>();
    driver->pooled.push_back(item);
  }
  GameObject* dancer = Create("Dancer", root->transform());
  dancer->AddComponent<Mover>();
  driver->animator = dancer->AddComponent<Animator>();
  driver->animator->set_runtimeAnimatorController(Dancer());
  auto clip = AudioClip::Create("loop", 44100, 1, 44100);
  auto* speaker = Create("Speaker")->AddComponent<AudioSource>();
  speaker->set_clip(clip.get());
  speaker->set_loop(true);
  speaker->Play();

  // A player's run records no animator calls (a test facility that keeps every call).
  const bool recorded = AnimatorStateMachine::recordCalls;
  AnimatorStateMachine::recordCalls = false;
  RunFrames(300);  // lists and recycled blocks at their working size
  const Counts before = counts;
  size_t allocations = 0;
  {
    testutil::AllocationCounter counter;
    for (int i = 0; i < 300; ++i) EngineLoop::RunFrame();
    allocations = counter.count();
  }
  AnimatorStateMachine::recordCalls = recorded;
  EXPECT_EQ(allocations, 0u);
  // The frames did the work.
  EXPECT_GT(counts.updates - before.updates, 300 * 40);
  EXPECT_GT(counts.lateUpdates - before.lateUpdates, 300 * 40);
  EXPECT_GT(counts.fixedUpdates - before.fixedUpdates, 0);
  EXPECT_GE(counts.enables - before.enables, 300);
  EXPECT_GT(counts.steps - before.steps, 10);
  EXPECT_GE(counts.routinesDone - before.routinesDone, 59);
  EXPECT_EQ(counts.beats - before.beats, 600);  // both listeners, every frame
  EXPECT_TRUE(speaker->isPlaying());
}

// Starts a short routine now and then, as a play's named animations do.
class Sometimes : public Behaviour {
 public:
  int frame = 0;
  void Update() override {
    if (++frame % 30 == 0) StartCoroutine(TwoFrames());
  }
};

// Routines started one at a time, each done long before the next, hold on
// to no more room than one: the finished ones leave before the list grows.
TEST_F(SteadyFrameTest, RareRoutinesAllocateNothingOnceOneHasRun) {
  counts = {};
  Create("Host")->AddComponent<Sometimes>();
  RunFrames(40);  // one routine made and ended
  size_t allocations = 0;
  {
    testutil::AllocationCounter counter;
    for (int i = 0; i < 900; ++i) EngineLoop::RunFrame();
    allocations = counter.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_GE(counts.routinesDone, 30);
}

}  // namespace
}  // namespace engine
