/*
 * Checks who owns the one instance of a class, how it comes to be and whether it outlives a scene
 * change. Three small classes stand for the cases: one that registers itself on waking, one that
 * has to be searched for, and a component that removes its own duplicates. Each test reaches the
 * instance through Instance(), and most then load an empty scene to see what was kept. The call
 * counters are static, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include "base/singletons/Singleton.h"
#include "base/singletons/SingletonComponent.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class LoadingManager : public Singleton<LoadingManager> {
 public:
  static inline int hookCalls = 0;
  // Counts how often the creation hook runs, which tells an instance made by Instance() from one
  // placed by a test.
  void OnInstanceCreated() override { ++hookCalls; }
};

// Defines its own creation step, so it never registers itself.
class QuietManager : public Singleton<QuietManager> {
 public:
  // The empty body hides the base class's Awake, so Instance() has to search the scene for this
  // object.
  void Awake() override {}
};

class SoundHost : public SingletonComponent<SoundHost> {
 public:
  static inline int awakeAfterBase = 0;
  void Awake() override {
    // The base step runs first because it decides whether this component stays or is a duplicate.
    // It returns normally in both cases, so code after it must cope with a component on its way
    // out.
    SingletonComponent::Awake();
    ++awakeAfterBase;  // runs even on a duplicate that removes itself
  }
};

class SingletonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadingManager::hookCalls = 0;
    SoundHost::awakeAfterBase = 0;
    // Both scenes build nothing, so whatever is alive after a switch was kept on purpose.
    SceneManager::Register("A", [] {});
    SceneManager::Register("B", [] {});
    SceneManager::LoadSceneNow("A");
  }
  static void LoadAndSettle(const std::string& scene) {
    // LoadScene does not take effect at once as LoadSceneNow does; the two frames let the switch
    // and the destruction of old objects finish.
    SceneManager::LoadScene(scene);
    RunFrames(2);
  }
};

TEST_F(SingletonTest, FirstAccessCreatesNamedKeptInstanceAndRunsHookOnce) {
  LogCapture log;
  LoadingManager* first = LoadingManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, "(singleton) LoadingManager");
  EXPECT_EQ(LoadingManager::hookCalls, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] An instance of LoadingManager is needed in the scene, so '"));

  EXPECT_EQ(LoadingManager::Instance(), first);
  EXPECT_EQ(LoadingManager::hookCalls, 1);

  // A Ref can be asked whether its object still lives, where a raw pointer would dangle after a
  // destroyed scene.
  Ref<LoadingManager> kept = first;
  LoadAndSettle("B");
  EXPECT_TRUE(kept.IsAlive());
  EXPECT_EQ(LoadingManager::Instance(), first);
}

TEST_F(SingletonTest, SelfRegisteredInstanceIsReturnedSilentlyAndDiesWithItsScene) {
  auto* placed = Create("PlacedManager")->AddComponent<LoadingManager>();
  // Captured from here on, so the log covers the access and not the placing.
  LogCapture log;
  EXPECT_EQ(LoadingManager::Instance(), placed);
  EXPECT_EQ(log.Lines().size(), 0u);
  // The hook belongs to instances that Instance() creates; one that registered itself does not run
  // it.
  EXPECT_EQ(LoadingManager::hookCalls, 0);

  Ref<LoadingManager> old = placed;
  LoadAndSettle("B");
  EXPECT_FALSE(old.IsAlive());
  // The registered instance died with scene A, so this access must notice that and create a new
  // one, which runs the hook for the first time.
  LoadingManager* fresh = LoadingManager::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->name, "(singleton) LoadingManager");
  EXPECT_EQ(LoadingManager::hookCalls, 1);
}

TEST_F(SingletonTest, OneFoundInstanceIsLoggedAndKept) {
  auto* placed = Create("Quiet")->AddComponent<QuietManager>();
  LogCapture log;
  EXPECT_EQ(QuietManager::Instance(), placed);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] Using instance already created: Quiet"));
  Ref<QuietManager> kept = placed;
  LoadAndSettle("B");
  // Unlike a self-registered instance, one found by the search is marked to outlive its scene.
  EXPECT_TRUE(kept.IsAlive());
}

TEST_F(SingletonTest, TwoInstancesLogErrorReturnOneAndKeepNeither) {
  Ref<QuietManager> a = Create("Q1")->AddComponent<QuietManager>();
  Ref<QuietManager> b = Create("Q2")->AddComponent<QuietManager>();
  LogCapture log;
  QuietManager* got = QuietManager::Instance();
  // Either is accepted, as the order of the search is not part of the rule.
  EXPECT_TRUE(got == a.get() || got == b.get());
  EXPECT_EQ(log.Texts(LogLevel::Error),
            std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be more than 1 "
                                     "singleton! Reopening the scene might fix it."});
  // The instance is set now: no second error.
  QuietManager::Instance();
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  LoadAndSettle("B");
  // The path for several instances reports the error and skips the keeping, so both go with the
  // scene.
  EXPECT_FALSE(a.IsAlive());
  EXPECT_FALSE(b.IsAlive());
}

TEST_F(SingletonTest, NothingIsCreatedOnceQuitting) {
  EngineLoop::RaiseApplicationQuit();
  LogCapture log;
  EXPECT_EQ(LoadingManager::Instance(), nullptr);
  EXPECT_EQ(SoundHost::Instance(), nullptr);
  // Searched for directly, to show that the refused accesses left no object behind.
  EXPECT_EQ(Object::FindObjectOfType<LoadingManager>(), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<SoundHost>(), nullptr);
  // Two classes refuse, yet one warning is logged in all.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(SingletonTest, ComponentInstanceIsCreatedUnderItsBareClassNameAndKept) {
  SoundHost* host = SoundHost::Instance();
  ASSERT_NE(host, nullptr);
  // No "(singleton) " prefix here, unlike the objects Singleton creates.
  EXPECT_EQ(host->gameObject()->name, "SoundHost");
  Ref<SoundHost> kept = host;
  LoadAndSettle("B");
  EXPECT_TRUE(kept.IsAlive());
  EXPECT_EQ(SoundHost::Instance(), host);
}

TEST_F(SingletonTest, FirstComponentKeepsItselfAndLaterDuplicatesRemoveOnlyThemselves) {
  auto* first = Create("First")->AddComponent<SoundHost>();
  // True tells the caller that this component is the one that stays.
  EXPECT_TRUE(first->EnsureSingleInstance());
  Ref<SoundHost> kept = first;

  // The duplicate is built by the scene load itself, while the first component, kept across
  // scenes, is still alive.
  SceneManager::Register("WithDuplicate", [] { GameObject::Create("Second")->AddComponent<SoundHost>(); });
  LoadAndSettle("WithDuplicate");
  EXPECT_TRUE(kept.IsAlive());
  EXPECT_EQ(SoundHost::Instance(), first);
  EXPECT_EQ(Object::FindObjectsOfType<SoundHost>().size(), 1u);
  GameObject* second = GameObject::Find("Second");
  ASSERT_NE(second, nullptr);  // only the component went
  EXPECT_EQ(second->GetComponent<SoundHost>(), nullptr);
  // One count for the first component and one for the duplicate, whose Awake ran to its end before
  // it went.
  EXPECT_EQ(SoundHost::awakeAfterBase, 2);
}

}  // namespace
}  // namespace game
