/*
 * Drives BPMTick frame by frame and checks the beat position it derives from its tempo and the
 * events it sends to listeners. The fixture builds a ticker and a recording listener, and Step
 * then advances time by a chosen amount, so a test can land just before, on or just past a beat.
 * Later cases change the listener list before a pass and from inside one, and the last checks the
 * text form of BPMInfo.
 */
#include "core/timing/BPMTick.h"

#include <gtest/gtest.h>

#include "core/notes/BPMInfo.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/timing/TickRecorder.h"

namespace game {
namespace {

class BPMTickTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Time::set_maximumDeltaTime(10.0f);  // frames as long as a test asks
  }
  BPMTick* MakeTicker(int bpm) {
    auto* t = Create("Ticker")->AddComponent<BPMTick>();
    t->bpm = bpm;
    return t;
  }
  testing::TickRecorder* MakeListener(BPMTick* t, const std::string& name = "Listener") {
    auto* r = Create(name)->AddComponent<testing::TickRecorder>();
    r->ticker = t;
    t->Add(r->gameObject());
    return r;
  }
  // One frame of exactly dt seconds.
  void Step(double dt) {
    SetFrameStep(dt);
    RunFrame();
  }
};

TEST_F(BPMTickTest, TempoArithmeticAndBeatPosition) {
  // At 120 beats a minute a beat lasts 60 / 120 = 0.5 s and a step a quarter of that, 0.125 s.
  // After 1.3 s that makes 10.4 steps and 2.6 beats, cut to 10 and 2.
  auto* t = MakeTicker(120);
  Step(1.3);
  EXPECT_FLOAT_EQ(t->timePerBeat, 0.5f);
  EXPECT_FLOAT_EQ(t->stepCrochet(), 0.125f);
  EXPECT_EQ(t->currentStep, 10);
  EXPECT_EQ(t->currentBeat, 2);
  EXPECT_EQ(t->currentSection, 0);
  // Negative times truncate toward zero.
  EXPECT_EQ(t->GetStepAtTime(-0.1125f), 0);  // -0.9 steps
  // -1.3 / 0.125 is -10.4, which a floor would turn into -11.
  EXPECT_EQ(t->GetStepAtTime(-1.3f), -10);
}

TEST_F(BPMTickTest, BeatsFireStrictlyPastTheBoundaryWithoutCatchUp) {
  auto* t = MakeTicker(120);
  auto* r = MakeListener(t);
  Step(0.25);  // first frame fires beat 0
  ASSERT_EQ(r->count(), 1u);
  EXPECT_EQ(r->beatIndexSeen[0], 1) << "the index moves before listeners run";
  // 0.25 + 0.25 is exact in binary, so this frame really meets the boundary and doesn't just fall
  // near it.
  Step(0.25);  // exactly 0.5 s: not past the boundary
  EXPECT_EQ(r->count(), 1u);
  Step(0.0001);
  EXPECT_EQ(r->count(), 2u);
  EXPECT_EQ(t->beatIndex, 2);

  auto* t2 = MakeTicker(120);
  auto* r2 = MakeListener(t2, "L2");
  // Index 1 skips the event of beat 0. The next boundary is 1 * 0.5 = 0.5 s, so the 0.49 s frame
  // stays silent.
  t2->beatIndex = 1;
  // 0.49 -> 1.6 in one frame: one event, index past every boundary.
  SetFrameStep(0.49);
  RunFrame();
  size_t before = r2->count();
  // 1.6 s is past 0.5, 1.0 and 1.5. Those three beats become one event and the index goes to 4,
  // whose boundary is 2.0 s.
  Step(1.11);
  EXPECT_EQ(r2->count(), before + 1);
  EXPECT_EQ(t2->beatIndex, 4);
  Step(0.39);  // 1.99 s
  EXPECT_EQ(r2->count(), before + 1);
  Step(0.02);  // 2.01 s
  EXPECT_EQ(r2->count(), before + 2);
  EXPECT_EQ(r2->tempos.back(), 120);
}

TEST_F(BPMTickTest, ZeroTempoNeverTicks) {
  auto* t = MakeTicker(0);
  auto* r = MakeListener(t);
  for (int i = 0; i < 30; ++i) Step(0.1);
  EXPECT_EQ(r->count(), 0u);
  EXPECT_EQ(t->currentStep, 0);
}

TEST_F(BPMTickTest, ListenerRegistrationAndSkipping) {
  auto* t = MakeTicker(120);
  auto* r = MakeListener(t);
  // MakeListener has already registered this object, so this is its second Add.
  t->Add(r->gameObject());
  EXPECT_EQ(t->listTick.size(), 1u) << "no duplicate entries";
  t->Add(Create("Plain"));
  t->Add(nullptr);
  EXPECT_EQ(t->listTick.size(), 1u) << "objects without a listener are ignored";

  auto* inactive = MakeListener(t, "Inactive");
  auto* parent = Create("Parent");
  auto* child = MakeListener(t, "Child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  inactive->gameObject()->SetActive(false);
  auto* dead = MakeListener(t, "Dead");
  engine::Object::DestroyImmediate(dead->gameObject());
  // Listener, Inactive, Child and Dead: destroying an object leaves its entry in the list, so the
  // pass below has to step over a dead one.
  ASSERT_EQ(t->listTick.size(), 4u);

  Step(0.1);
  EXPECT_EQ(r->count(), 1u);
  EXPECT_EQ(inactive->count(), 0u);
  EXPECT_EQ(child->count(), 0u) << "inactive in hierarchy";
  EXPECT_EQ(t->listTick.size(), 4u) << "skipped entries stay";

  t->Remove(r->gameObject());
  EXPECT_EQ(t->listTick.size(), 3u);
  t->Remove(r->gameObject());
  EXPECT_EQ(t->listTick.size(), 3u);
}

// A listener that unregisters itself and others during the pass.
class SelfRemover : public engine::Behaviour, public ITickable {
 public:
  BPMTick* ticker = nullptr;
  std::vector<engine::GameObject*> toRemove;
  int ticks = 0;
  void Tick(int32_t) override {
    ++ticks;
    for (auto* g : toRemove) ticker->Remove(g);
  }
};

TEST_F(BPMTickTest, ListChangesDuringAPassAreSafe) {
  auto* t = MakeTicker(120);
  auto* a = Create("A")->AddComponent<SelfRemover>();
  auto* b = MakeListener(t, "B");
  a->ticker = t;
  // A takes both entries, its own included, out of the list from within its Tick, while the pass
  // is still going on.
  a->toRemove = {a->gameObject(), b->gameObject()};
  t->Add(a->gameObject());
  t->Add(b->gameObject());
  Step(0.1);
  EXPECT_EQ(a->ticks, 1);
  EXPECT_EQ(b->count(), 1u) << "the pass runs over the list as it was";
  EXPECT_TRUE(t->listTick.empty());
}

TEST(BPMInfoTest, TextForm) {
  BPMInfo info(10.5f, 20, 120, 150);
  info.curStepAtEndTime = 999999;
  EXPECT_EQ(info.ToString(),
            "BPMInfo: startTime = 10.5, endTime = 20, fromBpm = 120, toBpm = 150, curStepAtStartTime = 0, "
            "curBeatAtStartTime = 0, curStepAtEndTime = 999999, curBeatAtEndTime = 0");
}

}  // namespace
}  // namespace game
