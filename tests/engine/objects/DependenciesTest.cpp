/*
 * Checks how a value provided on one object reaches the objects below it. Provide stores a pointer
 * under a type in the cache of an object; Find starts at the asking object, climbs its parents and
 * ends at the cache of the scene. Dependency keeps such an answer between calls and looks again
 * after a change. Most expectations compare addresses, so they show which provided value answered
 * and not merely an equal one.
 */
#include "engine/objects/Dependencies.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class DependenciesTest : public EngineTest {};

struct CacheClock {
  int time = 0;
};
struct ICacheHost {
  virtual ~ICacheHost() = default;
  virtual int Id() const = 0;
};
// An engine object that is cached under an interface which knows nothing of the engine. The cache
// must still notice its destruction when it is looked up as ICacheHost.
class CacheHost : public Behaviour, public ICacheHost {
 public:
  int id = 0;
  int Id() const override { return id; }
};

// The nearest cache holding the type answers; an override lower down
// shadows that type for its subtree alone and goes with it.
TEST_F(DependenciesTest, TheNearestAncestorHoldingTheTypeAnswers) {
  // The caches are given the addresses of these locals, and a lookup must return the same address.
  CacheClock shared{1}, own{2};
  GameObject* root = Create("Root");
  GameObject* left = Create("Left", root->transform());
  GameObject* leftLeaf = Create("LeftLeaf", left->transform());
  GameObject* rightLeaf = Create("RightLeaf", Create("Right", root->transform())->transform());
  CacheHost* host = Create("HostObject")->AddComponent<CacheHost>();
  ASSERT_TRUE(Dependencies::On(*root).Provide<CacheClock>(&shared));
  ASSERT_TRUE(Dependencies::On(*root).Provide<ICacheHost>(host));
  ASSERT_TRUE(Dependencies::On(*left).Provide<CacheClock>(&own));

  EXPECT_EQ(Dependencies::Find<CacheClock>(leftLeaf), &own);
  EXPECT_EQ(Dependencies::Find<CacheClock>(left), &own);
  EXPECT_EQ(Dependencies::Find<CacheClock>(rightLeaf), &shared);
  EXPECT_EQ(Dependencies::Find<CacheClock>(root), &shared);
  // The override holds one type; the others still come from above it.
  EXPECT_EQ(Dependencies::Find<ICacheHost>(leftLeaf), host);

  // Takes the cache on this object along with its subtree. An object created under the root
  // afterwards must get the shared clock.
  DestroyImmediate(left);
  GameObject* later = Create("Later", root->transform());
  EXPECT_EQ(Dependencies::Find<CacheClock>(later), &shared);
}

// Objects outside the caching subtree, on another root, find the scene's
// own cache; a dormant template belongs to no scene and finds none.
TEST_F(DependenciesTest, TheScenesOwnCacheAnswersLastForEveryRoot) {
  CacheClock scene{1}, local{2};
  ASSERT_TRUE(Dependencies::OfScene().Provide<CacheClock>(&scene));
  // A second call must return the cache made by the first, not add another.
  EXPECT_EQ(&Dependencies::OfScene(), &Dependencies::OfScene());
  GameObject* other = Create("OtherRoot");
  GameObject* leaf = Create("Leaf", Create("Mid", other->transform())->transform());
  EXPECT_EQ(Dependencies::Find<CacheClock>(leaf), &scene);
  EXPECT_EQ(Dependencies::Find<CacheClock>(Dependencies::OfScene().gameObject()), &scene);
  EXPECT_EQ(Dependencies::InActiveScene<CacheClock>(), &scene) << "a reader outside the tree asks the scene";
  ASSERT_TRUE(Dependencies::On(*other).Provide<CacheClock>(&local));
  // The leaf found the scene's clock a moment ago; a cache on its own root is nearer and now wins.
  EXPECT_EQ(Dependencies::Find<CacheClock>(leaf), &local);
  EXPECT_EQ(Dependencies::Find<ICacheHost>(leaf), nullptr);
  EXPECT_EQ(Dependencies::Find<CacheClock>(static_cast<const GameObject*>(nullptr)), nullptr);

  Templates::Register("DependenciesProbe", [](GameObject& root) { GameObject::Create("Inside", root.transform()); });
  GameObject* dormant = Templates::Get("DependenciesProbe");
  ASSERT_NE(dormant, nullptr);
  // The scene still holds its clock here, so a null answer shows that the lookup from inside the
  // template never reaches the scene.
  EXPECT_EQ(Dependencies::Find<CacheClock>(dormant->transform()->GetChild(0)->gameObject()), nullptr);
  // Removes the name again, so that it does not stay registered after this test.
  Templates::Unregister("DependenciesProbe");
}

// A scene loaded anew starts with an empty cache of its own.
TEST_F(DependenciesTest, ANewSceneStartsWithoutTheLastScenesValues) {
  CacheClock first{1};
  // The function runs when the scene is loaded, not here, and captures the clock by reference, so
  // the clock must live until then.
  SceneManager::Register("DependenciesFirst", [&first] { Dependencies::OfScene().Provide<CacheClock>(&first); });
  SceneManager::Register("DependenciesSecond", [] { Create("Plain"); });
  ASSERT_TRUE(SceneManager::LoadSceneNow("DependenciesFirst"));
  // The probe is created after the load, so it belongs to the new scene and asks that scene's
  // cache.
  EXPECT_EQ(Dependencies::Find<CacheClock>(Create("Probe")), &first);
  ASSERT_TRUE(SceneManager::LoadSceneNow("DependenciesSecond"));
  EXPECT_EQ(Dependencies::Find<CacheClock>(GameObject::Find("Plain")), nullptr);
  EXPECT_EQ(Dependencies::InActiveScene<CacheClock>(), nullptr);
  // The second scene never calls OfScene, which hands out a cache to fill. Find and InActiveScene
  // only look, so no cache object may appear from the two lookups above.
  EXPECT_EQ(GameObject::Find("SceneDependencies"), nullptr) << "asking the scene makes no cache";
}

// An object holds one value of a type: the second, or none at all, is
// refused with an error naming the type, and the first stays.
TEST_F(DependenciesTest, ASecondValueOfOneTypeOnOneObjectIsRefused) {
  CacheClock first{1}, second{2};
  GameObject* holder = Create("Holder");
  Dependencies& cache = Dependencies::On(*holder);
  ASSERT_TRUE(cache.Provide<CacheClock>(&first));
  // Stands before the refused calls so that it catches the errors they log.
  LogCapture log;
  EXPECT_FALSE(cache.Provide<CacheClock>(&second));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Holder holds a CacheClock already"));
  EXPECT_FALSE(cache.Provide<ICacheHost>(nullptr));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no ICacheHost"));
  EXPECT_EQ(&Dependencies::On(*holder), &cache);
  EXPECT_EQ(Dependencies::Find<CacheClock>(holder), &first);
  // The refused null must leave no entry behind: the type counts as not held.
  EXPECT_FALSE(cache.Holds<ICacheHost>());
}

// A cached engine object is gone once destroyed: the next cache up answers.
TEST_F(DependenciesTest, ADestroyedObjectIsNoLongerHandedDown) {
  GameObject* root = Create("Root");
  GameObject* child = Create("Child", root->transform());
  CacheHost* outer = Create("Outer")->AddComponent<CacheHost>();
  CacheHost* inner = Create("Inner")->AddComponent<CacheHost>();
  outer->id = 1;
  inner->id = 2;
  Dependencies::On(*root).Provide<ICacheHost>(outer);
  Dependencies::On(*child).Provide<ICacheHost>(inner);
  ASSERT_EQ(Dependencies::Find<ICacheHost>(child)->Id(), 2);
  DestroyImmediate(inner->gameObject());
  // Checked before the next line reads through the pointer. The entry of the destroyed inner host
  // is passed over and the outer one, with id 1, answers.
  ASSERT_NE(Dependencies::Find<ICacheHost>(child), nullptr);
  EXPECT_EQ(Dependencies::Find<ICacheHost>(child)->Id(), 1);
  EXPECT_FALSE(Dependencies::On(*child).Holds<ICacheHost>());
  DestroyImmediate(outer->gameObject());
  // With both hosts gone the lookup gives null, not a pointer to a destroyed object.
  EXPECT_EQ(Dependencies::Find<ICacheHost>(child), nullptr);
}

// A kept lookup answers as a fresh walk would after each change to the tree
// above it, and walks nothing while the tree stays as it was.
TEST_F(DependenciesTest, AKeptLookupAnswersAsTheWalkDoesAndWalksOnlyAfterAChange) {
  CacheClock scene{1}, middle{2}, other{3};
  GameObject* root = Create("Root");
  GameObject* mid = Create("Mid", root->transform());
  GameObject* leaf = Create("Leaf", mid->transform());
  GameObject* otherRoot = Create("OtherRoot");
  GameObject* bare = Create("Bare");
  CacheHost* outer = Create("Outer")->AddComponent<CacheHost>();
  CacheHost* inner = Create("Inner")->AddComponent<CacheHost>();
  // The same two lookups serve all the steps, so an answer kept from one step has to be dropped
  // when the next change makes it stale.
  Dependency<CacheClock> clock;
  Dependency<ICacheHost> host;
  // One change to the tree or its caches, with the answers expected for the leaf afterwards. Null
  // means that nothing is found.
  struct Step {
    const char* what;
    std::function<void()> change;
    const CacheClock* clock;
    const ICacheHost* host;
  };
  // The order matters, as each step starts from the tree the last one left. When the cache on Mid
  // is destroyed, the clock falls back to the scene's and the host to the one on Root. Keeping
  // Root across scenes then takes the leaf out of the scene, so the scene's clock is lost while
  // the host on Root still answers. Under Bare the scene's clock is back, until Bare is kept too.
  const Step steps[] = {
      {"nothing provided", [] {}, nullptr, nullptr},
      {"the scene's clock", [&] { Dependencies::OfScene().Provide<CacheClock>(&scene); }, &scene, nullptr},
      {"a nearer clock", [&] { Dependencies::On(*mid).Provide<CacheClock>(&middle); }, &middle, nullptr},
      {"hosts above and nearer",
       [&] {
         Dependencies::On(*root).Provide<ICacheHost>(outer);
         Dependencies::On(*mid).Provide<ICacheHost>(inner);
       },
       &middle, inner},
      {"the nearer host's keeper gone", [&] { DestroyImmediate(inner->gameObject()); }, &middle, outer},
      {"moved to another root", [&] { leaf->transform()->SetParent(otherRoot->transform()); }, &scene, nullptr},
      {"a clock on the new root", [&] { Dependencies::On(*otherRoot).Provide<CacheClock>(&other); }, &other, nullptr},
      {"moved back", [&] { leaf->transform()->SetParent(mid->transform()); }, &middle, outer},
      {"the nearer cache destroyed", [&] { DestroyImmediate(mid->GetComponent<Dependencies>()); }, &scene, outer},
      {"its root kept across scenes", [&] { Object::DontDestroyOnLoad(root); }, nullptr, outer},
      {"moved under a root without a cache", [&] { leaf->transform()->SetParent(bare->transform()); }, &scene, nullptr},
      {"that root kept across scenes", [&] { Object::DontDestroyOnLoad(bare); }, nullptr, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(clock.Of(leaf), step.clock);
    EXPECT_EQ(host.Of(leaf), step.host);
    EXPECT_EQ(clock.Of(leaf), Dependencies::Find<CacheClock>(leaf));
    // Read only after the first lookups and the fresh Find, which may walk the tree themselves.
    // From here on the count must stand still over three rounds of both lookups.
    const uint64_t walks = Dependencies::walks();
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_EQ(clock.Of(leaf), step.clock);
      EXPECT_EQ(host.Of(leaf), step.host);
    }
    EXPECT_EQ(Dependencies::walks(), walks) << "a steady frame walks nothing";
  }
}

}  // namespace
}  // namespace engine
