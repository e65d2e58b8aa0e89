/*
 * Checks work put off to a later time or frame, through three routes: the shared DelayedCall
 * instance, the After routine on a host's own coroutine, and a DelayedCallRunner that lives for
 * one routine. They differ in what ends them, so the tests change scenes, destroy a host and stop
 * the clock in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "ui/toolkit/DelayedCall.h"
#include "ui/toolkit/DelayedCallRunner.h"

namespace game {
namespace {

class Host : public Behaviour {};

class DelayedCallTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::Register("A", [] {});
    SceneManager::Register("B", [] {});
    // A scene must be current already, so that loading B in a test is a real change.
    SceneManager::LoadSceneNow("A");
  }
};

TEST_F(DelayedCallTest, PlayAfterTimeFiresOnceAfterGameTimeAcrossASceneChange) {
  int calls = 0;
  DelayedCall::Instance()->PlayAfterTime(1.5f, [&] { ++calls; });
  SceneManager::LoadScene("B");
  RunSeconds(1.4);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.2);
  EXPECT_EQ(calls, 1);
  RunSeconds(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, CallsRunInOrderOfTheirDelaysAndAnEmptyCallbackIsSkipped) {
  std::vector<std::string> order;
  DelayedCall* host = DelayedCall::Instance();
  host->PlayAfterTime(2.0f, [&] { order.push_back("two"); });
  host->PlayAfterTime(1.0f, [&] { order.push_back("one"); });
  // Due first of the three, so the two later calls also show that the empty one did not stop the
  // queue.
  host->PlayAfterTime(0.5f, nullptr);
  RunSeconds(2.5);
  EXPECT_EQ(order, (std::vector<std::string>{"one", "two"}));
}

TEST_F(DelayedCallTest, AfterWaitsScaledTimeAndStopsWithItsHost) {
  int calls = 0;
  auto* paused = Create("Paused")->AddComponent<Host>();
  paused->StartCoroutine(DelayedCall::After(0.5f, [&] { ++calls; }));
  auto* doomed = Create("Doomed")->AddComponent<Host>();
  // Adds 100 so that a call from the destroyed host would show up as 101 instead of 1.
  doomed->StartCoroutine(DelayedCall::After(0.5f, [&] { calls += 100; }));
  Object::Destroy(doomed->gameObject());

  SetTimeScale(0);
  RunFrames(120);
  EXPECT_EQ(calls, 0);
  SetTimeScale(1);
  RunSeconds(0.6);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, RunnerObjectLivesUntilTheLastStepAndGoesRightAfter) {
  auto* runner = Create("Runner")->AddComponent<DelayedCallRunner>();
  Ref<GameObject> object = runner->gameObject();
  int steps = 0;
  // The counter comes in as a reference parameter, not a capture, so the suspended routine does
  // not depend on the lambda object.
  auto threeSteps = [](int& n) -> Routine {
    ++n;
    co_await NextFrame();
    ++n;
    co_await NextFrame();
    ++n;
  };
  runner->ProcessWork(threeSteps(steps));
  // The first step runs inside ProcessWork, before any frame.
  EXPECT_EQ(steps, 1);
  SceneManager::LoadScene("B");  // kept: the runner marked itself on creation
  RunFrame();
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(object.IsAlive());
  RunFrame();
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(object.IsAlive());
}

}  // namespace
}  // namespace game
