/*
 * Exercises two object pools: one that callers drive directly, and a component that fills itself
 * when its holder becomes active. In the first, a copy of a template enters the free list, Get
 * moves it to the used list, and Return, ReturnAll or a delayed return moves it back. Get may grow
 * the pool when nothing is free, and the template it remembers decides what is copied. The tests
 * read the public lists after each step, so list order and list size are part of what they fix.
 * Time and frames advance only when a test runs them.
 */
#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/testing/EngineTest.h"
#include "ui/helpers/SceneObjectPool.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {
namespace {

// A concrete component of the pooled kind, so that a lookup by the base type finds it on a copy
// and the copy's link to its pool can be checked.
class PooledMarker : public PoolItemComponent {};
// Has no behaviour of its own; it exists to run the prewarm coroutine.
class Host : public engine::Behaviour {};

class SceneObjectPoolTest : public engine::EngineTest {
 protected:
  GameObject* parent = nullptr;
  GameObject* tmpl = nullptr;  // a template under a parent, carrying a pooled component
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    parent = Create("P");
    tmpl = Create("T", parent->transform());
    tmpl->AddComponent<PooledMarker>();
    // A position other than the default shows whether a copy keeps the template's local placement.
    tmpl->transform()->localPosition = Vector3(1, 2, 3);
    host = Create("host")->AddComponent<Host>();
  }
};

TEST_F(SceneObjectPoolTest, NewPoolNeverGrowsOnItsOwn) {
  SceneObjectPool pool;
  // Growth is allowed here, but with no template and nothing in use there is nothing to copy, so
  // the result is null.
  EXPECT_EQ(pool.Get(true), nullptr);
  EXPECT_TRUE(pool.freeItems.empty());
  EXPECT_TRUE(pool.usedItems.empty());
}

TEST_F(SceneObjectPoolTest, CreatedCopyIsHandedOutActiveUnderItsParentAndLinked) {
  std::vector<std::pair<GameObject*, bool>> created;
  // The callback refers to the pool it is being passed to. That works because it first runs from
  // CreateInstance, when the pool is fully constructed.
  SceneObjectPool pool([&](GameObject* g) {
    // onCreate runs after deactivation, listing and linking.
    created.push_back({g, !g->activeSelf() && pool.freeItems.back().get() == g &&
                              g->GetComponent<PoolItemComponent>()->pool == &pool});
  });
  pool.CreateInstance(tmpl, parent->transform());
  ASSERT_EQ(created.size(), 1u);
  EXPECT_TRUE(created[0].second);
  EXPECT_EQ(pool.templateObject.get(), tmpl);

  GameObject* got = pool.Get(false);
  ASSERT_EQ(got, created[0].first);
  EXPECT_NE(got, tmpl);
  EXPECT_TRUE(got->activeSelf());
  EXPECT_EQ(got->transform()->parent(), parent->transform());
  EXPECT_EQ(got->transform()->localPosition, Vector3(1, 2, 3));
  ASSERT_EQ(pool.usedItems.size(), 1u);
  EXPECT_EQ(pool.usedItems[0].get(), got);

  // A handed-out object given back and taken again does not run onCreate.
  pool.Return(got);
  EXPECT_EQ(pool.Get(false), got);
  EXPECT_EQ(created.size(), 1u);

  // A template without a pooled component is copied the same way, unlinked.
  GameObject* plain = Create("plain", parent->transform());
  SceneObjectPool other;
  other.CreateInstance(plain, parent->transform());
  EXPECT_EQ(other.freeItems.front()->GetComponent<PoolItemComponent>(), nullptr);
}

TEST_F(SceneObjectPoolTest, FreeObjectsLeaveFirstInFirstOutAndDeadOnesAreSkipped) {
  SceneObjectPool pool;
  GameObject* a = Create("A");
  GameObject* b = Create("B");
  GameObject* c = Create("C");
  pool.Return(a);  // objects the pool never made are accepted
  pool.Return(b);
  pool.Return(c);
  pool.Return(b);  // already free: listed once
  EXPECT_EQ(pool.freeItems.size(), 3u);
  EXPECT_EQ(pool.Get(false), a);
  // B dies while it is still listed as free. The next Get drops the dead reference and goes on to
  // C, so a caller is not handed a destroyed object, and the list ends up empty.
  Object::DestroyImmediate(b);
  EXPECT_EQ(pool.Get(false), c);
  EXPECT_EQ(pool.Get(false), nullptr);
  EXPECT_TRUE(pool.freeItems.empty());
}

TEST_F(SceneObjectPoolTest, ReturnLeavesTheActiveStateUnlessAsked) {
  SceneObjectPool pool;
  GameObject* x = Create("X");
  pool.AddInUse(x);
  pool.Return(x);
  EXPECT_TRUE(x->activeSelf());
  EXPECT_TRUE(pool.usedItems.empty());
  // Takes x back into use, so the second Return has something to move; this time the false
  // argument asks for deactivation.
  pool.Get(false);
  pool.Return(x, false);
  EXPECT_FALSE(x->activeSelf());
  EXPECT_EQ(pool.freeItems.size(), 1u);
}

TEST_F(SceneObjectPoolTest, GrowthChoosesItsSourceAndParentByTheRules) {
  // No template: the first used object is copied, in its current state, under its parent.
  SceneObjectPool fromUsed;
  GameObject* u = Create("U", parent->transform());
  u->transform()->localScale = Vector3(2, 2, 2);
  fromUsed.AddInUse(u);
  GameObject* grown = fromUsed.Get(true);
  ASSERT_NE(grown, nullptr);
  EXPECT_NE(grown, u);
  EXPECT_EQ(grown->transform()->parent(), parent->transform());
  EXPECT_EQ(grown->transform()->localScale, Vector3(2, 2, 2));
  EXPECT_EQ(fromUsed.templateObject.get(), u);
  EXPECT_EQ(fromUsed.usedItems.size(), 2u);

  // A copy destroyed as it is made leaves the growing call with nothing, once.
  int made = 0;
  // The callback runs twice: once for CreateInstance and once for the growing Get. The first copy
  // leaves a dead entry that Get passes over before it grows; the second copy dies too, and Get
  // gives null instead of trying again. The unchanged child count shows that no copy was left
  // behind.
  SceneObjectPool selfDestroying([&](GameObject* g) {
    ++made;
    Object::DestroyImmediate(g);
  });
  selfDestroying.CreateInstance(tmpl, parent->transform());
  const int children = parent->transform()->childCount();
  EXPECT_EQ(selfDestroying.Get(true), nullptr);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(parent->transform()->childCount(), children);

  // A top-level template with nothing in use has no parent to grow under.
  SceneObjectPool topLevel;
  GameObject* top = Create("Top");
  // Once the copy is taken, returned and destroyed, both lists are empty but the template is still
  // remembered. Get(true) therefore reaches the growth step and fails there for want of a parent.
  topLevel.CreateInstance(top, nullptr);
  topLevel.Get(false);
  topLevel.ReturnAll();
  topLevel.DestroyAll();
  EXPECT_EQ(topLevel.Get(true), nullptr);

  // A destroyed template is still chosen, so nothing grows even with a live used object.
  SceneObjectPool deadTemplate;
  deadTemplate.CreateInstance(tmpl, parent->transform());
  deadTemplate.Get(false);
  Object::DestroyImmediate(tmpl);
  EXPECT_EQ(deadTemplate.Get(true), nullptr);
}

TEST_F(SceneObjectPoolTest, ReturnAllAndDestroyAll) {
  SceneObjectPool pool;
  GameObject* a = Create("A");
  GameObject* b = Create("B");
  GameObject* c = Create("C");
  pool.AddInUse(a);
  pool.AddInUse(b);
  pool.Return(c);
  // ReturnAll appends the used objects in their order behind what is already free, giving c, a, b.
  // Unlike a plain Return, it also deactivates them.
  pool.ReturnAll();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  ASSERT_EQ(pool.freeItems.size(), 3u);
  EXPECT_EQ(pool.freeItems[0].get(), c);
  EXPECT_EQ(pool.freeItems[1].get(), a);
  EXPECT_EQ(pool.freeItems[2].get(), b);
  EXPECT_TRUE(pool.usedItems.empty());

  pool.CreateInstance(tmpl, parent->transform());
  // The free list is now c, a, b and the new copy, so Get hands out c, the oldest. DestroyAll then
  // has both used and free objects to deal with.
  Ref<GameObject> used = pool.Get(false);
  // References are kept instead of raw pointers because they can still be asked about an object
  // after it is destroyed.
  std::vector<Ref<GameObject>> listed{Ref<GameObject>(a), Ref<GameObject>(b), Ref<GameObject>(c), used};
  pool.DestroyAll();
  for (auto& r : listed) EXPECT_FALSE(r.IsAlive());  // at once, not at the end of the frame
  EXPECT_TRUE(pool.freeItems.empty() && pool.usedItems.empty());
  EXPECT_EQ(pool.templateObject.get(), tmpl);
  // The template survives, so the pool can grow again.
  EXPECT_NE(pool.Get(true), nullptr);
}

TEST_F(SceneObjectPoolTest, PrewarmMakesCountCopiesOnePerFrame) {
  SceneObjectPool pool;
  pool.Return(Create("F1"));
  pool.Return(Create("F2"));
  // The count is a number of copies to make, not a level to fill up to: 2 free plus 5 made gives
  // 7. One is made as the coroutine starts, and the rest follow one per frame.
  host->StartCoroutine(pool.Prewarm(tmpl, parent->transform(), 5));
  EXPECT_EQ(pool.freeItems.size(), 3u);  // the first at once
  RunFrame();
  EXPECT_EQ(pool.freeItems.size(), 4u);
  RunFrames(10);
  EXPECT_EQ(pool.freeItems.size(), 7u);

  // When at least the requested number is already free, no copy is made at all.
  host->StartCoroutine(pool.Prewarm(tmpl, parent->transform(), 5));  // 7 free already
  RunFrames(3);
  EXPECT_EQ(pool.freeItems.size(), 7u);
  host->StartCoroutine(pool.Prewarm(tmpl, parent->transform(), 0));
  EXPECT_EQ(pool.freeItems.size(), 7u);
}

TEST_F(SceneObjectPoolTest, DelayedReturnWaitsInScaledTime) {
  SceneObjectPool pool;
  pool.CreateInstance(tmpl, parent->transform());
  GameObject* x = pool.Get(false);
  // A delay of zero or less schedules nothing, so x is still in use a second later.
  pool.ReturnAfterDelay(x, 0);
  pool.ReturnAfterDelay(x, -1);
  RunSeconds(1);
  EXPECT_EQ(pool.usedItems.size(), 1u);

  pool.ReturnAfterDelay(x, 0.5f);
  // With time stopped, two seconds of running do not advance the 0.5 s wait. After the scale is
  // back at 1, 0.6 s is enough to finish it.
  SetTimeScale(0);
  RunSeconds(2);
  EXPECT_EQ(pool.usedItems.size(), 1u);
  SetTimeScale(1);
  RunSeconds(0.6);
  EXPECT_TRUE(pool.usedItems.empty());
  EXPECT_TRUE(x->activeSelf());  // not deactivated
  EXPECT_EQ(pool.Get(false), x);
}

TEST_F(SceneObjectPoolTest, DelayedReturnNeverTakesBackAnObjectHandedOutAgain) {
  SceneObjectPool pool;
  pool.CreateInstance(tmpl, parent->transform());
  GameObject* x = pool.Get(false);
  // This return belongs to the first hand-out. If it checked merely that x is in use when the
  // delay ends, it would pull x away from the second user.
  pool.ReturnAfterDelay(x, 0.5f);
  pool.Return(x);
  ASSERT_EQ(pool.Get(false), x);  // a new user has it
  RunSeconds(1);
  EXPECT_EQ(pool.usedItems.size(), 1u);
  EXPECT_TRUE(pool.freeItems.empty());
}

TEST_F(SceneObjectPoolTest, DelayedReturnHappensAcrossASceneLoad) {
  SceneObjectPool pool;
  GameObject* kept = Create("kept");
  // The object has to outlive the scene for its return to be observable. A wait run by an object
  // of the old scene would end with that scene and leave this one in use.
  Object::DontDestroyOnLoad(kept);
  pool.AddInUse(kept);
  pool.ReturnAfterDelay(kept, 0.3f);
  BuildScene("Next", [] { GameObject::Create("next-root"); });
  RunSeconds(0.5);
  EXPECT_TRUE(pool.usedItems.empty());
  ASSERT_EQ(pool.freeItems.size(), 1u);
  EXPECT_EQ(pool.freeItems[0].get(), kept);
}

TEST_F(SceneObjectPoolTest, DelayedReturnIsDroppedWithItsPool) {
  GameObject* x = Create("X");
  {
    // The inner scope ends the pool while a return is pending, so the late return must notice that
    // its pool no longer exists. The object itself was made by the test and lives on.
    SceneObjectPool pool;
    pool.AddInUse(x);
    pool.ReturnAfterDelay(x, 0.2f);
  }
  RunSeconds(0.5);  // the pool is gone: the return does nothing
  EXPECT_TRUE(x->activeSelf());

  SceneObjectPool pool;
  GameObject* y = Create("Y");
  pool.AddInUse(y);
  pool.ReturnAfterDelay(y, 0.2f);
  Object::DestroyImmediate(y);
  RunSeconds(0.5);
  ASSERT_EQ(pool.freeItems.size(), 1u);  // the dead reference, dropped by the next Get
  EXPECT_EQ(pool.Get(false), nullptr);
  EXPECT_TRUE(pool.freeItems.empty());
}

class ObjectPoolTest : public engine::EngineTest {};

TEST_F(ObjectPoolTest, PreFillsGrowsByOneAndRenamesReturnedItems) {
  GameObject* tmpl = Create("Ring");
  tmpl->SetActive(false);
  GameObject* holder = Create("Pool");
  // The holder is inactive while the component is added, which holds back the creation step until
  // the amount and the template are set. On an active holder the pre-fill would run before either
  // was assigned.
  holder->SetActive(false);
  auto* pool = holder->AddComponent<Pool>();
  pool->startAmount = 3;
  pool->itemTemplate = tmpl;
  holder->SetActive(true);  // creation step runs now
  ASSERT_EQ(pool->freeItems.size(), 3u);
  EXPECT_FALSE(pool->freeItems[0]->activeSelf());
  EXPECT_EQ(pool->freeItems[0]->transform()->parent(), holder->transform());

  std::vector<GameObject*> got;
  // Three requests use up the pre-filled items and the fourth makes one more. Items stay children
  // of the holder while handed out, hence four children.
  for (int i = 0; i < 4; ++i) got.push_back(pool->GetItem());
  EXPECT_EQ(holder->transform()->childCount(), 4);
  for (auto* g : got) EXPECT_TRUE(g->activeSelf());

  got[0]->name = "renamed";
  pool->ReturnItem(got[0]);  // stays active
  EXPECT_EQ(got[0]->name, "Ring");
  EXPECT_TRUE(got[0]->activeSelf());
  pool->ReturnItem(got[1], false);
  EXPECT_FALSE(got[1]->activeSelf());
  // Returned items come back in the order they were returned, and GetItem activates the one that
  // was returned inactive.
  EXPECT_EQ(pool->GetItem(), got[0]);
  EXPECT_EQ(pool->GetItem(), got[1]);
  EXPECT_TRUE(got[1]->activeSelf());
}

TEST_F(ObjectPoolTest, ReturnClearsThePerfectTrigger) {
  GameObject* tmpl = Create("Ring");
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("Perfect", engine::AnimatorControllerParameterType::Trigger);
  tmpl->AddComponent<engine::Animator>()->set_runtimeAnimatorController(controller);
  GameObject* holder = Create("Pool");
  holder->SetActive(false);
  auto* pool = holder->AddComponent<Pool>();
  pool->itemTemplate = tmpl;
  holder->SetActive(true);
  GameObject* ring = pool->GetItem();
  auto* animator = ring->GetComponent<engine::Animator>();
  // A trigger stays set until a transition consumes it. Without the reset on return, the next
  // taker of this ring would start with Perfect still pending.
  animator->SetTrigger("Perfect");
  ASSERT_TRUE(animator->IsTriggerSet("Perfect"));
  pool->ReturnItem(ring, false);
  EXPECT_FALSE(animator->IsTriggerSet("Perfect"));
}

TEST_F(ObjectPoolTest, NoPreFillBelowOne) {
  GameObject* tmpl = Create("Platform");
  GameObject* holder = Create("Pool");
  holder->SetActive(false);
  auto* pool = holder->AddComponent<Pool>();
  pool->startAmount = 0;
  pool->itemTemplate = tmpl;
  holder->SetActive(true);
  EXPECT_TRUE(pool->freeItems.empty());
  // With nothing pre-made, the item is created on request and handed straight out, so the free
  // list stays empty.
  GameObject* g = pool->GetItem();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->activeSelf());
  EXPECT_TRUE(pool->freeItems.empty());
}

}  // namespace
}  // namespace game
