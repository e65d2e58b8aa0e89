/*
 * Moves box colliders about and checks which detectors fire, how often and in what order.
 * Detector() builds an object with a box, a detector and, on request, a CountTrigger that writes
 * the detector's id to the fixture's `fired` list, which the tests then compare. Each move is
 * followed by a few frames before the list is read.
 */
#include "ui/toolkit/UIColliderDetector.h"

#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class CountTrigger : public DoTrigger {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label;
  void Trigger() override { log->push_back(label); }
};

class UIColliderDetectorTest : public EngineTest {
 protected:
  UIColliderDetector* Detector(const std::string& id, std::vector<std::string> watches, bool withTrigger, float x = 0,
                               float width = 1) {
    GameObject* go = Create(id);
    // The object stays inactive until its id, watch list and trigger are set, so enabling it finds
    // the detector complete.
    go->SetActive(false);
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = Vector2(width, 1);
    go->transform()->set_position(Vector3(x, 0, 0));
    auto* d = go->AddComponent<UIColliderDetector>();
    d->myID = id;
    d->otherIDs = std::move(watches);
    if (withTrigger) {
      auto* t = go->AddComponent<CountTrigger>();
      t->log = &fired;
      t->label = id;
      d->triggers.emplace_back(t);
    }
    go->SetActive(true);
    return d;
  }
  static void MoveTo(UIColliderDetector* d, float x) { d->transform()->set_position(Vector3(x, 0, 0)); }
  void Step() { RunFrame(); }
  std::vector<std::string> fired;
};

TEST_F(UIColliderDetectorTest, EachNewOverlapFiresOnceAndOnlyForTheWatcher) {
  UIColliderDetector* a = Detector("A", {"B"}, true, 0);
  UIColliderDetector* b = Detector("B", {}, false, 5);
  RunFrames(2);
  EXPECT_TRUE(fired.empty());
  // The spans are now -0.5 to 0.5 and 0 to 1. The overlap lasts three frames and still gives one
  // entry.
  MoveTo(b, 0.5f);
  RunFrames(3);
  EXPECT_EQ(fired, std::vector<std::string>{"A"});
  MoveTo(b, 1.0f);  // touching edges only: apart
  RunFrames(2);
  // At 1.0 the first overlap had ended, so meeting again by 0.1 counts as a new one.
  MoveTo(b, 0.9f);
  RunFrames(2);
  EXPECT_EQ(fired.size(), 2u);
  (void)a;
}

TEST_F(UIColliderDetectorTest, MutualWatchersFireInRegistrationOrderAndIdsMatchExactly) {
  Detector("Second", {"First"}, true, 3);
  Detector("First", {"Second", "first"}, true, 0);
  Detector("first", {}, true, 10);
  Detector("Self", {"Self"}, true, 20);
  RunFrame();
  // Entry 0 is "Second", the first one created; it moves from 3 to 0.5, onto "First" at 0. "Self"
  // watches its own id and must add no entry.
  UIColliderDetectorManager::Instance()->detectors[0]->transform()->set_position(Vector3(0.5f, 0, 0));
  RunFrames(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"Second", "First"}));
}

TEST_F(UIColliderDetectorTest, ReEnablingListsOnceAtTheEndAndAMissingColliderSkipsItsPairs) {
  UIColliderDetector* a = Detector("A", {"B", "C"}, true, 0);
  UIColliderDetector* b = Detector("B", {}, false, 0.5f);
  RunFrames(2);
  ASSERT_EQ(fired.size(), 1u);
  // B hidden while overlapping, shown again still overlapping: no new event.
  b->gameObject()->SetActive(false);
  RunFrames(2);
  b->gameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(fired.size(), 1u);
  auto& list = UIColliderDetectorManager::Instance()->detectors;
  ASSERT_EQ(list.size(), 2u);
  // B left the list when hidden and joined again behind A; a size of two shows it is not listed
  // twice.
  EXPECT_EQ(list.back().get(), b);

  GameObject* bare = Create("C");
  bare->SetActive(false);
  auto* c = bare->AddComponent<UIColliderDetector>();
  c->myID = "C";
  bare->SetActive(true);
  RunFrames(2);  // no collider: passed over, the pass goes on
  MoveTo(b, 5);
  RunFrames(2);
  MoveTo(b, 0.2f);
  RunFrames(2);
  EXPECT_EQ(fired.size(), 2u);
  (void)a;
}

}  // namespace
}  // namespace game
