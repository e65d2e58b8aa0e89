/*
 * Exercises coroutines that a Behaviour starts and the engine's frame loop resumes, plus routines
 * and generators stepped by hand. Small helper coroutines count their steps or their destruction
 * in variables owned by the test, and the test then runs frames or seconds and compares the
 * counts. Starting a routine runs it up to its first wait inside the call itself, so expected
 * counts are one higher than the number of waits that have finished. The helpers keep references
 * or pointers to those variables, which therefore have to outlive the suspended coroutine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/routines/Routines.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class Host : public Behaviour {};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Create("Host")->AddComponent<Host>();
  }
  // Points into the game object and is not owned here: once a test destroys that object, host must
  // not be used again.
  Host* host = nullptr;
};

// Counts steps; each step awaits what make() gives.
Routine Stepper(int& steps, std::function<Wait()> make, int count = 100) {
  // After k finished waits steps is k + 1. The increment after the loop makes count + 1 the sign
  // that the routine ran to its end, so a count of 1 ends at 2.
  for (int i = 0; i < count; ++i) {
    ++steps;
    co_await make();
  }
  ++steps;
}

// With a count of 2 the start gives 1, the first frame 2, and the second frame leaves the loop and
// gives 3. The handle still counts as set after the end, unlike a default-made one.
TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
  int steps = 0;
  auto c = host->StartCoroutine(Stepper(steps, NextFrame, 2));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(c.IsRunning());
  RunFrame();
  EXPECT_EQ(steps, 2);
  RunFrames(3);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(c.IsSet());
  EXPECT_FALSE(Coroutine().IsSet());
}

struct WaitCase {
  const char* name;
  std::function<Wait()> make;
  // For timed waits this is the length times 60: 0.5 s gives 30 and 0.25 s gives 15. Zero and
  // not-a-number lengths still cost one frame.
  int framesUntilSecondStep;  // at 60 frames a second
};

TEST_F(RoutineTest, EveryWaitResumesWhenDue) {
  bool flag = false;
  const std::vector<WaitCase> cases = {
      {"next frame", NextFrame, 1},
      {"seconds", [] { return Seconds(0.5f); }, 30},
      {"zero seconds", [] { return Seconds(0); }, 1},
      {"not-a-number seconds", [] { return Seconds(std::nanf("")); }, 1},
      {"real seconds", [] { return RealSeconds(0.25f); }, 15},
      {"until", [&] { return Until([&] { return flag; }); }, 5},
      {"while", [&] { return While([&] { return !flag; }); }, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    flag = false;
    int steps = 0;
    host->StartCoroutine(Stepper(steps, c.make, 1));
    int frames = 0;
    // The limit of 200 turns a wait that never resumes into a failed comparison instead of an
    // endless loop.
    while (steps < 2 && frames < 200) {
      ++frames;
      // Raised before frame 5 runs, so the predicate waits see it in that same frame and the count
      // is 5.
      if (frames == 5) flag = true;
      RunFrame();
    }
    EXPECT_EQ(frames, c.framesUntilSecondStep);
  }
}

TEST_F(RoutineTest, ANamedWaitCanBeAwaitedAgain) {
  bool open = false;
  int resumed = 0;
  // A coroutine lambda reads its captures from the lambda object, not from its own frame, so r has
  // to stay a named local for as long as the routine can run.
  auto r = [&]() -> Routine {
    Wait gate = Until([&] { return open; });
    for (int i = 0; i < 3; ++i) {
      co_await gate;
      ++resumed;
      open = false;  // closed again: the next await must hold
    }
  };
  host->StartCoroutine(r());
  // The five frames give the routine ample chance to pass the gate twice. It passes once, because
  // it closes the flag itself and the same Wait object asks the predicate afresh.
  open = true;
  RunFrames(5);
  EXPECT_EQ(resumed, 1);
  open = true;
  RunFrames(5);
  EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, ScaledWaitFreezesAtZeroScaleButRealWaitDoesNot) {
  int scaled = 0, real = 0;
  host->StartCoroutine(Stepper(
      scaled, [] { return Seconds(0.1f); }, 1));
  host->StartCoroutine(Stepper(
      real, [] { return RealSeconds(0.1f); }, 1));
  // Set after both routines have taken their first step. One real second then passes, ten times
  // the 0.1 s wait, yet scaled stays at its starting step.
  SetTimeScale(0);
  RunSeconds(1.0);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(real, 2);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateSameFrame) {
  struct Late : Behaviour {
    int lates = 0;
    void LateUpdate() override { ++lates; }
  };
  auto* late = host->gameObject()->AddComponent<Late>();
  // Both start at -1, a value the expectations cannot match, so a routine that never got this far
  // fails the test.
  int seenLates = -1, seenFrame = -1;
  auto r = [&]() -> Routine {
    // Moves the routine into frame 1 first, so that the end-of-frame wait begins and ends within
    // that frame, with a single LateUpdate in between.
    co_await NextFrame();
    co_await EndOfFrame();
    seenLates = late->lates;
    seenFrame = Time::frameCount();
  };
  host->StartCoroutine(r());
  RunFrames(2);
  EXPECT_EQ(seenFrame, 1);
  EXPECT_EQ(seenLates, 1);  // that frame's LateUpdate already ran
}

TEST_F(RoutineTest, FixedStepWaitsFollowFixedSteps) {
  Time::set_fixedDeltaTime(0.02f);
  int steps = 0;
  host->StartCoroutine(Stepper(steps, FixedStep));
  RunSeconds(1.0);
  // One step from the start plus 1.0 / 0.02 = 50 fixed steps. Stepper's default count of 100 keeps
  // the routine from ending before the zero-scale part.
  EXPECT_EQ(steps, 1 + 50);
  SetTimeScale(0);
  RunFrames(20);
  EXPECT_EQ(steps, 51);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
  std::vector<std::string> order;
  auto child = [&]() -> Routine {
    order.push_back("child start");
    co_await Seconds(0.1f);
    order.push_back("child end");
  };
  auto parent = [&]() -> Routine {
    order.push_back("parent start");
    Routine c = child();
    co_await std::move(c);
    order.push_back("parent end");
  };
  host->StartCoroutine(parent());
  // No frame has run yet: the parent's first step goes straight into the child, which stops at its
  // own wait.
  EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start"}));
  RunSeconds(0.2);
  EXPECT_EQ(order.back(), "parent end");
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsForItsEnd) {
  int steps = 0;
  bool after = false;
  auto r = [&]() -> Routine {
    // The inner routine has its own handle and needs two waits of 0.25 s, so it ends at about 0.5
    // s: after is still false at 0.4 s and true at 0.6 s.
    co_await host->StartCoroutine(Stepper(
        steps, [] { return Seconds(0.25f); }, 2));
    after = true;
  };
  host->StartCoroutine(r());
  RunSeconds(0.4);
  EXPECT_FALSE(after);
  RunSeconds(0.2);
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(after);
}

// An operation whose completion the test sets by hand, between frames.
struct FakeOp : AsyncOperation {
  bool done = false;
  bool isDone() const override { return done; }
};

TEST_F(RoutineTest, AwaitedOperationResumesInFrameAfterCompletion) {
  auto op = std::make_shared<FakeOp>();
  bool resumed = false;
  auto r = [&]() -> Routine {
    co_await op;
    resumed = true;
  };
  host->StartCoroutine(r());
  RunFrames(3);
  EXPECT_FALSE(resumed);
  op->done = true;
  RunFrame();
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  LogCapture logs;
  auto bad = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("bad step");
  };
  int steps = 0;
  auto badHandle = host->StartCoroutine(bad());
  host->StartCoroutine(Stepper(steps, NextFrame));
  RunFrames(3);
  EXPECT_FALSE(badHandle.IsRunning());
  // One step at the start and one in each of three frames, so the neighbour kept running past the
  // frame in which the other routine threw.
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "bad step"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "Host"));
}

// Lives as a local in a coroutine frame, so its destructor counts the frames that were released,
// whether the routine ended or was cut off while suspended.
struct Cleanup {
  int* count;
  ~Cleanup() { ++*count; }
};

Routine Guarded(int& cleanups, int& steps) {
  Cleanup c{&cleanups};
  // The loop has no exit, so a cleanup counted here means that the suspended frame was destroyed
  // from outside.
  for (;;) {
    ++steps;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, DeactivatingOrDestroyingHostEndsItsRoutinesButDisablingDoesNot) {
  int cleanups = 0, steps = 0;
  host->StartCoroutine(Guarded(cleanups, steps));
  host->set_enabled(false);
  RunFrame();
  EXPECT_EQ(steps, 2);
  host->gameObject()->SetActive(false);
  EXPECT_EQ(cleanups, 1);  // frame released at once
  // Activating the object again does not bring the ended routine back, so steps stays at 2 after
  // another frame.
  host->gameObject()->SetActive(true);
  RunFrame();
  EXPECT_EQ(steps, 2);

  host->StartCoroutine(Guarded(cleanups, steps));
  Destroy(host->gameObject());
  RunFrame();
  EXPECT_EQ(cleanups, 2);
}

Routine Failing() {
  // Suspends once, so the exception comes from a resumed child and has to travel up to a parent
  // that is already waiting.
  co_await NextFrame();
  throw std::runtime_error("child failed");
}

Routine Parent(int& cleanups, int& steps, std::string& caught) {
  Cleanup c{&cleanups};
  try {
    co_await Failing();
  } catch (const std::exception& e) {
    caught = e.what();
  }
  co_await Guarded(cleanups, steps);  // suspended inside the child from here on
}

TEST_F(RoutineTest, NestedRoutinesPassExceptionsUpAndDieWithTheirParent) {
  int cleanups = 0, steps = 0;
  std::string caught;
  auto handle = host->StartCoroutine(Parent(cleanups, steps, caught));
  RunFrames(3);
  EXPECT_EQ(caught, "child failed");
  // Frame 1 throws, is caught and starts Guarded at 1; frames 2 and 3 bring it to 3.
  EXPECT_EQ(steps, 3);
  host->StopCoroutine(handle);
  EXPECT_EQ(cleanups, 2);  // child's and parent's
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, NothingStartsOnInactiveHost) {
  LogCapture logs;
  host->gameObject()->SetActive(false);
  int steps = 0;
  auto c = host->StartCoroutine(Stepper(steps, NextFrame));
  // Calling Stepper creates the routine without running its body. Had the start been accepted,
  // steps would be 1.
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(c.IsRunning());
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
  int a = 0, b = 0, cleanups = 0;
  auto ha = host->StartCoroutine(Stepper(a, NextFrame));
  host->StartCoroutine(Guarded(cleanups, b));
  host->StopCoroutine(ha);
  host->StopCoroutine(ha);           // already stopped: nothing
  host->StopCoroutine(Coroutine());  // empty: nothing
  RunFrame();
  // Only the step made at the start, as the routine was stopped before a frame ran.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  host->StopAllCoroutines();
  EXPECT_EQ(cleanups, 1);
  RunFrame();
  EXPECT_EQ(b, 2);
}

Routine TwoWaits(int& cleanups) {
  Cleanup c{&cleanups};
  co_await Seconds(5);
  // This predicate never holds, so getting past it shows that MoveNext does not check waits.
  co_await Until([] { return false; });
}

Routine OneFrame(int& cleanups) {
  Cleanup c{&cleanups};
  co_await NextFrame();
}

TEST_F(RoutineTest, ManualSteppingNeverBlocksAndKeepsLastWait) {
  int cleanups = 0;
  Routine r = TwoWaits(cleanups);
  EXPECT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().kind, WaitKind::Seconds);
  EXPECT_FLOAT_EQ(r.Current().seconds, 5.0f);
  EXPECT_TRUE(r.MoveNext());  // the caller decides when a wait is over
  EXPECT_EQ(r.Current().kind, WaitKind::Until);
  // Runs the body to its end, which destroys the local Cleanup. The later calls must not count it
  // again.
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(r.Current().kind, WaitKind::Until);  // still readable after the end
  EXPECT_FALSE(r.MoveNext());
  EXPECT_THROW(r.Reset(), std::logic_error);
  EXPECT_EQ(cleanups, 1);

  Routine suspended = OneFrame(cleanups);
  suspended.MoveNext();
  // Releases a frame that is still suspended, so its Cleanup runs without the body being finished.
  suspended.Dispose();
  EXPECT_EQ(cleanups, 2);
  EXPECT_FALSE(suspended.MoveNext());
}

Generator<int> Loader() {
  co_yield 1;
  co_await Seconds(0.5f);
  co_yield 2;
}

TEST_F(RoutineTest, GeneratorValuesAndWaitsPassThrough) {
  auto g = Loader();
  ASSERT_TRUE(g.MoveNext());
  EXPECT_TRUE(g.HasValue());
  EXPECT_EQ(g.Value(), 1);
  ASSERT_TRUE(g.MoveNext());
  EXPECT_FALSE(g.HasValue());
  EXPECT_EQ(g.Current().kind, WaitKind::Seconds);

  std::vector<int> got;
  host->StartCoroutine(PassThrough<int>(Loader(), [&](const int& v) { got.push_back(v); }));
  EXPECT_EQ(got, std::vector<int>{1});
  RunSeconds(0.4);
  EXPECT_EQ(got, std::vector<int>{1});
  RunSeconds(0.2);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, DetachedRoutineAndRunAfterSurviveSceneLoads) {
  SceneManager::Register("Next", [] {});
  bool fired = false;
  int steps = 0;
  Routines::RunAfter(0.5f, [&] { fired = true; });
  Routines::StartDetached(Stepper(
      steps, [] { return Seconds(0.1f); }, 3));
  ASSERT_NE(GameObject::Find("DetachedRoutine"), nullptr);
  SceneManager::LoadScene("Next");
  RunSeconds(1.0);
  EXPECT_TRUE(fired);
  // Three waits of 0.1 s plus the start make 4, and the scene change falls before the first wait
  // is over.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(GameObject::Find("DetachedRoutine"), nullptr);  // host gone after the last step
}

}  // namespace
}  // namespace engine
