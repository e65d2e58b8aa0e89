/*
 * Checks how scenes registered as builder functions replace one another, and what survives the
 * change. Loads are requested by name, and the tests run frames to let them take effect, while
 * LoadSceneNow switches within the call and sets up the starting scene. Recorder components write
 * labelled callbacks into the shared CallLog, so the order of teardown and building can be
 * compared as a list. The asynchronous tests follow the returned operation through holding,
 * queueing, dropping and awaiting.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/objects/Recorder.h"

namespace engine {
namespace {

using test::CallLog;
using Log = std::vector<std::string>;

// Notes whether an object that the builder creates later can already be found during Awake.
class Needy : public Behaviour {
 public:
  std::string sawPeer;
  void Awake() override {
    // Awake runs after the whole scene is built, so later objects exist.
    auto* peer = GameObject::Find("Second");
    sawPeer = peer ? "yes" : "no";
  }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log is shared between tests, so entries from an earlier one would shift the exact lists
    // and indexes compared below.
    CallLog().clear();
    SceneManager::Register("Menu", [] {
      GameObject::Create("First")->AddComponent<Needy>();
      GameObject::Create("Second")->AddComponent<test::Recorder>()->label = "menu";
    });
    // The label is assigned after AddComponent returns, yet the log shows "game.Awake": Awake is
    // held back until the builder has finished.
    SceneManager::Register("Game", [] { GameObject::Create("Board")->AddComponent<test::Recorder>()->label = "game"; });
  }
};

TEST_F(SceneTest, LoadTakesEffectAtFrameEndAndSwapsObjects) {
  SceneManager::LoadSceneNow("Menu");
  EXPECT_EQ(GameObject::Find("First")->GetComponent<Needy>()->sawPeer, "yes");
  auto* kept = Create("Kept");
  DontDestroyOnLoad(kept);
  std::vector<std::string> events;
  // Added after Menu was loaded, so events holds just the change from Menu to Game.
  SceneManager::sceneUnloaded.Add([&](Scene s) { events.push_back("unloaded " + s.name); });
  SceneManager::sceneLoaded.Add(
      [&](Scene s, LoadSceneMode m) { events.push_back("loaded " + s.name + " " + ToString(m)); });
  // Lets the level clock move to 0.5, so that the zero read after the load proves a reset.
  RunSeconds(0.5);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-3f);
  // Drops Menu's startup calls, leaving the list below to cover the single frame of the change.
  CallLog().clear();

  SceneManager::LoadScene("Game");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  RunFrame();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
  EXPECT_EQ(events, (Log{"unloaded Menu", "loaded Game Single"}));
  EXPECT_EQ(GameObject::Find("First"), nullptr);
  EXPECT_NE(GameObject::Find("Board"), nullptr);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
  // Menu torn down, then Game built; Start waits for the next frame.
  EXPECT_EQ(CallLog(),
            (Log{"menu.Update", "menu.LateUpdate", "menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable"}));
  RunFrame();
  // The frame of the change left six entries, 0 to 5, so index 6 is the first call of the frame
  // after it.
  EXPECT_EQ(CallLog()[6], "game.Start");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  SceneManager::LoadSceneNow("Menu");
  LogCapture logs;
  SceneManager::LoadScene("Nowhere");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  // One error from each of the two requests; the frames run in between add no more.
  EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
  SceneManager::LoadSceneNow("Menu");
  auto op = SceneManager::LoadSceneAsync("Game");
  ASSERT_NE(op, nullptr);
  // Has to be set before a frame runs, or the load could activate in it.
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  RunFrame();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  auto second = SceneManager::LoadSceneAsync("Menu");  // queues behind the held one
  RunFrames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(second->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  op->allowSceneActivation = true;
  RunFrame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
  // The queued load does not finish in the frame that activates the one ahead of it; it gets the
  // next two frames.
  EXPECT_FALSE(second->isDone());
  RunFrames(2);
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

TEST_F(SceneTest, DroppedHeldLoadNoLongerBlocksALaterOne) {
  SceneManager::LoadSceneNow("Menu");
  auto held = SceneManager::LoadSceneAsync("Game");
  held->allowSceneActivation = false;
  RunFrame();
  SceneManager::DropPendingLoads();
  SceneManager::LoadScene("Menu");
  // Makes Game active, so that finding Menu at the end proves the later load ran. Without this
  // step Menu would have been active all along and the check would pass even if the load were
  // blocked.
  SceneManager::LoadSceneNow("Game");  // a scene that is not the one the load brings
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  // The dropped load stays held and is never done, even once allowed.
  held->allowSceneActivation = true;
  RunFrames(2);
  EXPECT_FALSE(held->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
}

class Loader : public Behaviour {
 public:
  std::string result;
  // Start comes with the object's first frame, so the load is requested then and not when the
  // component is added.
  void Start() override { StartCoroutine(Run()); }
  Routine Run() {
    auto op = SceneManager::LoadSceneAsync("Game");
    co_await op;
    result = "done";  // never reached: this object went with the old scene
  }
};

TEST_F(SceneTest, AwaitedSceneLoadCompletesAndOldSceneRoutinesEnd) {
  SceneManager::LoadSceneNow("Menu");
  Create("Loader")->AddComponent<Loader>();
  auto* keeper = Create("Keeper");
  DontDestroyOnLoad(keeper);
  struct Waiter : Behaviour {
    bool done = false;
    // Takes op by value, so the suspended coroutine frame holds its own share of the operation.
    Routine Wait(std::shared_ptr<SceneLoadOperation> op) {
      co_await op;
      done = true;
    }
  };
  // The waiter sits on the kept object, because a routine hosted in the old scene would end with
  // it before seeing the load complete.
  auto* w = keeper->AddComponent<Waiter>();
  RunFrame();  // Loader.Start requests the load
  auto op = SceneManager::LoadSceneAsync("Menu");
  w->StartCoroutine(w->Wait(op));
  RunUntil([&] { return w->done; }, 20);
  EXPECT_TRUE(w->done);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
  EXPECT_EQ(FindObjectsOfType<Loader>().size(), 0u);
}

TEST_F(SceneTest, KeptObjectMadeByABuilderStillWakesUp) {
  SceneManager::Register("WithKept", [] {
    auto* go = GameObject::Create("Service");
    go->AddComponent<test::Recorder>()->label = "service";
    // Called inside the builder, before the object has had its Awake. The log check shows that
    // leaving the scene this early neither skips nor repeats the wake-up calls.
    DontDestroyOnLoad(go);
  });
  SceneManager::LoadSceneNow("WithKept");
  EXPECT_EQ(CallLog(), (Log{"service.Awake", "service.OnEnable"}));
  SceneManager::LoadScene("Game");
  RunFrame();
  EXPECT_NE(GameObject::Find("Service"), nullptr);
}

TEST_F(SceneTest, ReloadingActiveSceneIsAllowed) {
  SceneManager::LoadSceneNow("Game");
  // The new scene makes another object of the same name, so Find cannot tell old from new; the Ref
  // follows the original object and reports its end.
  Ref<GameObject> board = GameObject::Find("Board");
  SceneManager::LoadScene("Game");
  RunFrame();
  EXPECT_FALSE(board.IsAlive());
  EXPECT_NE(GameObject::Find("Board"), nullptr);
  EXPECT_FALSE(Scene().IsValid());
}

}  // namespace
}  // namespace engine
