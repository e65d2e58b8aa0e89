/*
 * Checks when component callbacks run and how long objects live. Recorder components append
 * "label.Callback" strings to one shared log, and the tests drive frames by hand, clear the log
 * between phases and compare it with the exact sequence. Activation and immediate destruction call
 * back synchronously, while Start, the updates and deferred destruction wait for the frame. Time
 * scale, application pause and quit events are covered too. The last part has callbacks change the
 * tree that is being walked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "tests/engine/objects/Recorder.h"

namespace engine {
namespace {

using test::CallLog;
using test::Recorder;
using Log = std::vector<std::string>;

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CallLog().clear();
    // Matches the frame length, so each frame holds one FixedUpdate and the expected logs stay the
    // same from frame to frame.
    Time::set_fixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
  }
};

TEST_F(LifecycleTest, CallbacksRunInFrameOrder) {
  auto* go = Create("A");
  // A handle instead of a raw pointer, so it can still be asked after the component is gone.
  Ref<Recorder> ref = go->AddComponent<Recorder>();
  EXPECT_EQ(CallLog(), (Log{"R.Awake", "R.OnEnable"}));  // inside AddComponent
  CallLog().clear();
  RunFrame();
  EXPECT_EQ(CallLog(), (Log{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  CallLog().clear();
  RunFrame();
  EXPECT_EQ(CallLog(), (Log{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  CallLog().clear();
  Destroy(go);
  EXPECT_TRUE(CallLog().empty());  // deferred to the end of the frame
  RunFrame();
  // The doomed object takes part in its last frame in full; OnDisable and OnDestroy come after
  // LateUpdate.
  EXPECT_EQ(CallLog(), (Log{"R.FixedUpdate", "R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, SetActiveDeliversEnableAndDisableSynchronously) {
  auto* parent = Create("P");
  auto* child = Create("C", parent->transform());
  auto* r = child->AddComponent<Recorder>();
  CallLog().clear();
  // The child is disabled through its parent, so it gets OnDisable while its own active flag stays
  // true.
  parent->SetActive(false);
  EXPECT_EQ(CallLog(), (Log{"R.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(false);  // same value: nothing
  EXPECT_EQ(CallLog().size(), 1u);
  parent->SetActive(true);
  EXPECT_EQ(CallLog(), (Log{"R.OnDisable", "R.OnEnable"}));
  EXPECT_TRUE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndStartForFirstFrame) {
  auto* go = Create("A");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  EXPECT_TRUE(CallLog().empty());
  // A frame passes to show that an inactive object is not woken by the loop, only by its
  // activation.
  RunFrame();
  EXPECT_TRUE(CallLog().empty());
  go->SetActive(true);
  EXPECT_EQ(CallLog(), (Log{"R.Awake", "R.OnEnable"}));
  CallLog().clear();
  RunFrame();
  EXPECT_EQ(CallLog().front(), "R.Start");
}

TEST_F(LifecycleTest, DisabledBehaviourGetsAwakeButNoStartOrUpdate) {
  auto* go = Create("A");
  go->SetActive(false);
  auto* r = go->AddComponent<Recorder>();
  // Done while the object is inactive, so activation finds the component already disabled: Awake
  // still runs, but OnEnable does not.
  r->set_enabled(false);
  go->SetActive(true);
  EXPECT_EQ(CallLog(), (Log{"R.Awake"}));
  RunFrames(2);
  EXPECT_EQ(CallLog(), (Log{"R.Awake"}));
  // OnEnable follows at once, and the Start held back so far opens the next frame, ahead of its
  // first updates.
  r->set_enabled(true);
  RunFrame();
  EXPECT_EQ(CallLog(), (Log{"R.Awake", "R.OnEnable", "R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
}

// A Start that shows another object (a screen building its list, say): that
// object's Start runs in the same frame, before the frame's Updates.
class Shower : public Behaviour {
 public:
  // Must be set before the first frame, because Start uses it unchecked. Setting it after
  // AddComponent is early enough for Start, but would be too late for Awake.
  GameObject* other = nullptr;
  void Start() override {
    CallLog().push_back("S.Start");
    other->SetActive(true);
  }
  void Update() override { CallLog().push_back("S.Update"); }
};

TEST_F(LifecycleTest, AStartAskedDuringAnotherStartRunsInTheSameFrame) {
  auto* hidden = Create("Hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>();
  Create("Shower")->AddComponent<Shower>()->other = hidden;
  CallLog().clear();
  RunFrame();
  const Log& log = CallLog();
  ASSERT_GE(log.size(), 4u);
  // Showing Hidden runs its Awake and OnEnable inside Shower's Start; its own Start follows before
  // the log moves on to the updates.
  EXPECT_EQ(Log(log.begin(), log.begin() + 4), (Log{"S.Start", "R.Awake", "R.OnEnable", "R.Start"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "R.Update"), log.end()) << "and it updates in that frame too";
}

class Thrower : public Behaviour {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInOneCallbackIsLoggedAndFrameGoesOn) {
  LogCapture logs;
  Create("Bad")->AddComponent<Thrower>();
  Create("Good")->AddComponent<Recorder>();
  // Two frames, so that a component that threw in the first is shown not to stop the second. Two
  // LateUpdate entries mean both frames ran to their end.
  RunFrames(2);
  // The error carries the name of the object as well as the exception's text, so the culprit can
  // be found.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Bad"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(std::count(CallLog().begin(), CallLog().end(), "R.LateUpdate"), 2);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksOnWholeSubtreeAtOnce) {
  auto* root = Create("Root");
  auto* child = Create("Child", root->transform());
  root->AddComponent<Recorder>()->label = "root";
  child->AddComponent<Recorder>()->label = "child";
  Ref<GameObject> childRef = child;
  CallLog().clear();
  DestroyImmediate(root);
  // The whole subtree is disabled first, parent before child, and only then destroyed in the same
  // order.
  EXPECT_EQ(CallLog(), (Log{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
  EXPECT_TRUE(childRef == nullptr);
  EXPECT_FALSE(childRef.IsAlive());
  // A dead handle compares equal to null, yet IsSet still tells it from one that was never
  // assigned.
  EXPECT_TRUE(childRef.IsSet());
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(LifecycleTest, DeferredDestroyKeepsObjectFindableUntilFrameEnd) {
  auto* parent = Create("P");
  auto* child = Create("C", parent->transform());
  Destroy(child);
  EXPECT_EQ(parent->transform()->childCount(), 1);
  EXPECT_EQ(parent->transform()->Find("C"), child->transform());
  RunFrame();
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledSeconds) {
  Ref<GameObject> go = Create("A");
  // The delay counts game time: 0.4 s at scale 1, then nothing during the second at scale 0, then
  // 0.12 s more. That makes 0.52 s, just past the 0.5 asked for.
  Destroy(go, 0.5f);
  RunSeconds(0.4);
  EXPECT_TRUE(go.IsAlive());
  SetTimeScale(0);
  RunSeconds(1.0);
  EXPECT_TRUE(go.IsAlive());
  SetTimeScale(1);
  RunSeconds(0.12);
  EXPECT_FALSE(go.IsAlive());
}

TEST_F(LifecycleTest, AssetsAreMarkedDestroyedAtFrameEndOrAtOnce) {
  struct Clip : Object {};
  // These live on the stack, so destroying them can only mark them as dead; the memory remains the
  // test's own.
  Clip a, b;
  Ref<Clip> ra = &a, rb = &b;
  Destroy(&a);
  DestroyImmediate(&b);
  EXPECT_TRUE(ra.IsAlive());
  EXPECT_FALSE(rb.IsAlive());
  RunFrame();
  EXPECT_FALSE(ra.IsAlive());
}

TEST_F(LifecycleTest, DestroyComponentLeavesObject) {
  auto* go = Create("A");
  auto* r = go->AddComponent<Recorder>();
  CallLog().clear();
  Destroy(r);
  // Component removal is deferred as well, so the lookup still returns it until the frame has run.
  EXPECT_EQ(go->GetComponent<Recorder>(), r);
  RunFrame();
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
  EXPECT_EQ(CallLog().back(), "R.OnDestroy");
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtZeroScale) {
  // Overrides the fixture's step: 1 s of game time at 0.02 s gives 50 fixed steps over 60 frames.
  Time::set_fixedDeltaTime(0.02f);
  Create("A")->AddComponent<Recorder>();
  RunSeconds(1.0);  // 60 frames of 1/60 s
  // Counts over the whole log, so the log has to be cleared before a phase is measured.
  auto fixed = [] { return std::count(CallLog().begin(), CallLog().end(), "R.FixedUpdate"); };
  EXPECT_EQ(fixed(), 50);
  CallLog().clear();
  SetTimeScale(0);
  RunFrames(30);
  EXPECT_EQ(fixed(), 0);
  // Update does not depend on the time scale and runs once in each of the 30 frames.
  EXPECT_EQ(std::count(CallLog().begin(), CallLog().end(), "R.Update"), 30);
  SetTimeScale(2);
  RunSeconds(0.5);
  // Half a second at scale 2 is 1 s of game time, so 50 steps again. No clearing is needed before
  // it, since the frames at scale 0 logged no fixed step.
  EXPECT_EQ(fixed(), 50);
}

class SelfDestroyer : public Behaviour {
 public:
  void Update() override {
    DestroyImmediate(gameObject());
    touched = name;  // memory still valid until the frame ends
  }
  std::string touched;
};

TEST_F(LifecycleTest, ObjectMayDestroyItselfImmediatelyInsideItsCallback) {
  Ref<GameObject> go = Create("Self");
  go->AddComponent<SelfDestroyer>();
  RunFrame();
  EXPECT_FALSE(go.IsAlive());
}

class Quitter : public Behaviour {
 public:
  // pauses counts only going into a pause and focus only the losses, so each event raised below
  // adds exactly one.
  int pauses = 0, focus = 0, quits = 0;
  void OnApplicationPause(bool p) override { pauses += p ? 1 : 0; }
  void OnApplicationFocus(bool f) override { focus += f ? 0 : 1; }
  void OnApplicationQuit() override { ++quits; }
};

TEST_F(LifecycleTest, ApplicationEventsReachActiveBehaviours) {
  auto* q = Create("Q")->AddComponent<Quitter>();
  auto* off = Create("Off");
  // Sits on an object that is switched off, so none of the three events may reach it.
  auto* q2 = off->AddComponent<Quitter>();
  off->SetActive(false);
  EngineLoop::RaiseApplicationPause(true);
  EngineLoop::RaiseApplicationFocus(false);
  EngineLoop::RaiseApplicationQuit();
  EXPECT_EQ(q->pauses, 1);
  EXPECT_EQ(q->focus, 1);
  EXPECT_EQ(q->quits, 1);
  EXPECT_EQ(q2->pauses + q2->focus + q2->quits, 0);
  EXPECT_TRUE(EngineLoop::isQuitting());
}

// In the background the game stands still: no callback, no clock, and the
// absence is not played as one long step on its return.
TEST_F(LifecycleTest, APausedApplicationRunsNoFrameUnlessItRunsInBackground) {
  auto* go = Create("A");
  go->AddComponent<Recorder>();
  // Gets Start out of the way, so the later logs hold only the three per-frame callbacks.
  RunFrame();
  const double before = Time::timeAsDouble();
  CallLog().clear();
  EngineLoop::RaiseApplicationPause(true);
  EXPECT_TRUE(EngineLoop::halted());
  // 15 s of frames are offered while halted; none may reach a callback or move the clock.
  for (int i = 0; i < 30; ++i) EngineLoop::RunFrame(0.5);
  EXPECT_TRUE(CallLog().empty());
  EXPECT_DOUBLE_EQ(Time::timeAsDouble(), before);
  EngineLoop::RaiseApplicationPause(false);
  EngineLoop::RunFrame(3.0);  // the wall clock's step over the absence
  EXPECT_EQ(CallLog(), (Log{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  // The 3 s offered on return count as a single ordinary frame step. The 0.1 s of the frame after
  // that is counted in full.
  EXPECT_NEAR(Time::timeAsDouble() - before, EngineLoop::frameStep(), 1e-9);
  EngineLoop::RunFrame(0.1);
  EXPECT_NEAR(Time::timeAsDouble() - before, EngineLoop::frameStep() + 0.1, 1e-9);

  Application::runInBackground = true;
  EngineLoop::RaiseApplicationPause(true);
  CallLog().clear();
  RunFrame();
  // The application is still paused here; the setting alone keeps the frames running.
  EXPECT_FALSE(EngineLoop::halted());
  EXPECT_EQ(CallLog(), (Log{"R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  EngineLoop::RaiseApplicationPause(false);
  // A static setting that would otherwise carry over into whatever runs next.
  Application::runInBackground = false;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Callbacks that reshape the tree while the engine walks it.
class Meddler : public Behaviour {
 public:
  enum class Act { None, DeactivateSelfInAwake, DestroySelfInOnEnable, AddChildInOnDestroy, DestroyParentInOnDisable };
  // Is assigned after AddComponent has returned, when an active object has already had Awake and
  // OnEnable. The acts tied to those two therefore need an object that is inactive while it is set
  // up.
  Act act = Act::None;
  void Awake() override {
    if (act == Act::DeactivateSelfInAwake) gameObject()->SetActive(false);
  }
  void OnEnable() override {
    if (act == Act::DestroySelfInOnEnable) DestroyImmediate(gameObject());
  }
  void OnDisable() override {
    if (act == Act::DestroyParentInOnDisable && transform()->parent())
      DestroyImmediate(transform()->parent()->gameObject());
  }
  void OnDestroy() override {
    // Hangs a new object with a live component under one that is being destroyed, so the child
    // must go down with it.
    if (act == Act::AddChildInOnDestroy) GameObject::Create("Late", transform())->AddComponent<test::Recorder>();
  }
};

class ReentrancyTest : public EngineTest {};

TEST_F(ReentrancyTest, TreeChangesInsideCallbacksStayConsistent) {
  // This fixture has no SetUp of its own, so the shared log is cleared by hand.
  CallLog().clear();
  auto* a = Create("A");
  a->SetActive(false);
  // Added before the recorder, so the object is switched off again before the recorder would have
  // its turn.
  a->AddComponent<Meddler>()->act = Meddler::Act::DeactivateSelfInAwake;
  auto* r = a->AddComponent<test::Recorder>();
  a->SetActive(true);  // Meddler's Awake switches it straight off again
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(r->isActiveAndEnabled());

  Ref<GameObject> b = Create("B");
  b->SetActive(false);
  b->AddComponent<Meddler>()->act = Meddler::Act::DestroySelfInOnEnable;
  b->AddComponent<test::Recorder>()->label = "b";
  b->SetActive(true);
  EXPECT_FALSE(b.IsAlive());
  EXPECT_TRUE(CallLog().empty());  // b's recorder never woke, so it gets no OnDestroy either

  Ref<GameObject> c = Create("C");
  c->AddComponent<Meddler>()->act = Meddler::Act::AddChildInOnDestroy;
  CallLog().clear();
  DestroyImmediate(c.get());
  EXPECT_FALSE(c.IsAlive());
  EXPECT_EQ(GameObject::Find("Late"), nullptr);  // went with its dying parent

  Ref<GameObject> parent = Create("Parent");
  auto* child = Create("Child", parent->transform());
  child->AddComponent<Meddler>()->act = Meddler::Act::DestroyParentInOnDisable;
  // The child's OnDisable destroys the parent while the parent's own SetActive is still running.
  parent->SetActive(false);
  EXPECT_FALSE(parent.IsAlive());
  // Lets the end of a frame pass, so cleanup of the destroyed objects is exercised too. A is
  // inactive but still counts as a root.
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);  // only A is left
}

}  // namespace
}  // namespace engine
