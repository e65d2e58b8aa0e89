/*
 * Starts detached routines and compares how many have finished with how many host objects still
 * stand. The routines count up a `done` variable of the test by reference, so each test has to see
 * them finish before it returns. Hosts are recognised by their runner component together with
 * their object name.
 */
#include <gtest/gtest.h>

#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"
#include "ui/helpers/DetachedRoutineRunner.h"
#include "ui/toolkit/DelayedCallRunner.h"

namespace game {
namespace {

class DetachedRoutineRunnerTest : public EngineTest {
 protected:
  static size_t Hosts() {
    size_t n = 0;
    for (auto* r : Object::FindObjectsOfType<DelayedCallRunner>())
      if (r->gameObject()->name == "Coroutiner") ++n;
    return n;
  }
  static Routine WaitThen(float seconds, int& done) {
    co_await Seconds(seconds);
    ++done;
  }
  static Routine NoWait(int& done) {
    ++done;
    co_return;
  }
};

TEST_F(DetachedRoutineRunnerTest, EachRoutineGetsItsOwnHostRemovedWhenItEnds) {
  SceneManager::Register("A", [] {});
  SceneManager::Register("B", [] {});
  SceneManager::LoadSceneNow("A");
  int done = 0;
  DetachedRoutineRunner::RunDetached(WaitThen(1.0f, done));
  DetachedRoutineRunner::RunDetached(WaitThen(0.2f, done));
  DetachedRoutineRunner::RunDetached(WaitThen(0.5f, done));
  EXPECT_EQ(Hosts(), 3u);

  SceneManager::LoadScene("B");
  // The waits end at 0.2, 0.5 and 1.0 seconds, and the checks fall at about 0.3, 0.6 and 1.1. The
  // scene change must not take the waiting hosts along.
  RunSeconds(0.3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Hosts(), 2u);
  RunSeconds(0.3);
  EXPECT_EQ(Hosts(), 1u);
  RunSeconds(0.5);
  EXPECT_EQ(done, 3);
  EXPECT_EQ(Hosts(), 0u);
}

TEST_F(DetachedRoutineRunnerTest, RoutineWithoutWaitsStillGetsAHostThatGoesAtFrameEnd) {
  int done = 0;
  DetachedRoutineRunner::RunDetached(NoWait(done));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Hosts(), 1u);
  RunFrame();
  EXPECT_EQ(Hosts(), 0u);
}

}  // namespace
}  // namespace game
