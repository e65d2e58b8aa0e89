/*
 * Drives the engine loop frame by frame and checks its clock, hook stages, cross-thread posts,
 * singletons and full reset. The loop, its hooks and the post queue are reached through static
 * calls, so tests take out hooks that capture their locals. Posted work and scene loads are
 * checked after a frame has run, which is why RunFrame stands between a request and its
 * expectations.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/Singletons.h"
#include "engine/testing/EngineTest.h"
#include "engine/threads/MainThread.h"

namespace engine {
namespace {

class LoopTest : public EngineTest {};

TEST_F(LoopTest, ClockValuesScaledUnscaledAndLevelTime) {
  RunFrames(30);
  EXPECT_EQ(Time::frameCount(), 30);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 60, 1e-6f);
  SetTimeScale(0.5f);
  RunFrames(60);
  // The first 30 frames of 1/60 s gave 0.5 s; 60 more at half speed add 0.5 s of scaled but 1 s of
  // unscaled time, hence 1.0 here and 1.5 below.
  EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
  EXPECT_NEAR(Time::unscaledTime(), 1.5f, 1e-5f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.5f, 1e-5f);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 120, 1e-6f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 60, 1e-6f);
  EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 120, 1e-4f);
  LogCapture logs;
  SetTimeScale(-1);
  // A negative scale is refused with one error and the earlier value stays.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

TEST_F(LoopTest, ZeroOrBadStepsNeverHang) {
  LogCapture logs;
  SetFrameStep(0);
  // A zero step would never advance the clock, so it is reported and the step remains 1/60.
  EXPECT_NEAR(EngineLoop::frameStep(), 1.0 / 60, 1e-12);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
  EngineLoop::RunFrame(0.0);  // a desktop frame of no measurable length
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  Time::set_fixedDeltaTime(0);
  EXPECT_GT(Time::fixedDeltaTime(), 0.0f);
  EngineLoop::RunFrame(10.0);  // one huge frame: capped fixed steps
  EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime());
  // The condition can't come true, so only the limit of 10 ends the wait, and false tells the
  // caller so.
  EXPECT_FALSE(RunUntil([] { return false; }, 10));
  EXPECT_EQ(RunSeconds(0), 0);
}

TEST_F(LoopTest, AWaitByTheClockRunsItsLeastFramesAndEndsOnAnAnswerFromAnotherThread) {
  int frames = 0;
  const int id = EngineLoop::AddHook(FrameStage::EndFrame, [&] { ++frames; });
  EXPECT_FALSE(EngineLoop::RunUntilByClock([] { return false; }, 0, 7));
  EXPECT_EQ(frames, 7) << "no time left, but the least frames still run";

  std::atomic<bool> answered{false};
  std::thread peer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    answered = true;
  });
  // The expectation must not abort the test: destroying a thread that was not joined ends the
  // process, and the peer writes to a local of this test.
  EXPECT_TRUE(EngineLoop::RunUntilByClock([&] { return answered.load(); }, 20));
  peer.join();
  // The hook holds a reference to the local frame counter and must not outlive it.
  EngineLoop::RemoveHook(id);
}

TEST_F(LoopTest, HooksRunAtTheirStagesAndCanBeRemoved) {
  std::vector<std::string> order;
  struct Marker : Behaviour {
    std::vector<std::string>* order;
    void Update() override { order->push_back("Update"); }
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  Create("M")->AddComponent<Marker>()->order = &order;
  std::vector<int> ids;
  // Stages are registered in the reverse of their running order, so the expected list can only
  // come from the stages themselves and not from the order of AddHook calls.
  for (auto [stage, label] : std::vector<std::pair<FrameStage, std::string>>{{FrameStage::EndFrame, "EndFrame"},
                                                                             {FrameStage::Present, "Present"},
                                                                             {FrameStage::Mix, "Mix"},
                                                                             {FrameStage::Tweens, "Tweens"},
                                                                             {FrameStage::Input, "Input"},
                                                                             {FrameStage::BeginFrame, "BeginFrame"}}) {
    // The label is copied into the hook because the loop variable is gone by the time the frame
    // runs.
    ids.push_back(EngineLoop::AddHook(stage, [&order, label = label] { order.push_back(label); }));
  }
  MainThread::Post([&] { order.push_back("posted"); });
  RunFrame();  // Start runs this frame; Update too
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "BeginFrame", "Input", "Update", "Tweens", "LateUpdate", "Mix",
                                             "Present", "EndFrame"}));
  for (int id : ids) EngineLoop::RemoveHook(id);
  order.clear();
  RunFrame();
  // The posted entry is missing too: a post runs once, while a hook runs in each frame until
  // removed.
  EXPECT_EQ(order, (std::vector<std::string>{"Update", "LateUpdate"}));
}

TEST_F(LoopTest, MainThreadQueueTakesPostsFromWorkersInOrder) {
  std::vector<int> got;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) MainThread::Post([&got, i] { got.push_back(i); });
  });
  // Joining first puts all 100 posts in the queue ahead of the failing one, so a single frame must
  // drain everything in a known order.
  worker.join();
  MainThread::Post([] { throw std::runtime_error("posted failure"); });
  LogCapture logs;
  RunFrame();
  ASSERT_EQ(got.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(got[i], i);
  // An exception from a post ends as an error in the log; it neither leaves RunFrame nor stays in
  // the queue.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "posted failure"));
  EXPECT_EQ(MainThread::Pending(), 0u);
}

class Audio : public Behaviour {};

TEST_F(LoopTest, SingletonFoundOrCreatedKeptAndNoneAfterQuit) {
  auto first = Singletons::FindOrCreate<Audio>();
  ASSERT_NE(first.instance, nullptr);
  EXPECT_TRUE(first.created);
  EXPECT_EQ(first.instance->gameObject()->name, "(singleton) Audio");
  SceneManager::Register("Other", [] {});
  SceneManager::LoadScene("Other");
  RunFrame();
  auto again = Singletons::FindOrCreate<Audio>();
  EXPECT_EQ(again.instance, first.instance);  // kept across the load
  EXPECT_FALSE(again.created);
  Create("Dup")->AddComponent<Audio>();
  // A second component is counted but not removed, so callers can detect duplicates through this
  // number.
  EXPECT_EQ(Singletons::FindOrCreate<Audio>().found, 2);
  EngineLoop::RaiseApplicationQuit();
  auto late = Singletons::FindOrCreate<Audio>();
  // After quit the existing instances are no longer handed out; the quitting flag tells this null
  // from a failed creation.
  EXPECT_EQ(late.instance, nullptr);
  EXPECT_TRUE(late.quitting);
}

int g_counter = 0;

struct CountOnExit {
  int* n;
  ~CountOnExit() { ++*n; }
};
// The loop has no exit, so the counter rises only when the suspended coroutine is destroyed and
// its local goes with it. That makes a leaked routine visible as a count of 0.
Routine HoldForever(int* cleanups) {
  CountOnExit c{cleanups};
  for (;;) co_await NextFrame();
}
// Starts a routine from its own teardown, as careless game code may.
class Restarter : public Behaviour {
 public:
  int* cleanups = nullptr;
  void OnDestroy() override { StartCoroutine(HoldForever(cleanups)); }
};

TEST_F(LoopTest, ResetRunsRegisteredStaticResetsAndClearsObjects) {
  // The static local registers the reset once per process, even when the test is repeated.
  static int id = EngineStatics::OnReset([] { g_counter = 0; });
  (void)id;
  g_counter = 5;
  Create("Leftover");
  int cleanups = 0;
  // The reset destroys this object, whose teardown starts a new routine in the middle of the
  // clearing; that routine must be cleared as well.
  Create("Restarter")->AddComponent<Restarter>()->cleanups = &cleanups;
  MainThread::Post([] { g_counter = 99; });
  EngineLoop::ResetEngine();
  EXPECT_EQ(cleanups, 1);  // the late routine is gone with the rest
  EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Untitled");
  // Posts run in a frame, so without this one the check would pass even if the post that sets 99
  // were still queued.
  RunFrame();
  EXPECT_EQ(g_counter, 0);  // the post was dropped too
}

}  // namespace
}  // namespace engine
