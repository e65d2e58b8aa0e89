/*
 * Checks RandomEnable, which picks one of its candidate objects at random and shows it at once or
 * after that candidate's own delay. Chooser builds the component with inactive candidates, and
 * ActiveCount reads back how many are on. As the choice is random, the tests count outcomes over
 * many draws or assert what holds whichever candidate is chosen.
 */
#include <gtest/gtest.h>

#include "core/timing/DoTrigger.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class RandomEnableTest : public EngineTest {
 protected:
  RandomEnable* Chooser(int count) {
    auto* r = Create("Chooser")->AddComponent<RandomEnable>();
    for (int i = 0; i < count; ++i) {
      GameObject* o = Create("Candidate" + std::to_string(i));
      o->SetActive(false);
      r->objects.emplace_back(o);
    }
    return r;
  }
  // which gets the index of the last active object and is left untouched when none is active, so
  // it names the choice only when the count is 1.
  static int ActiveCount(const RandomEnable& r, int* which = nullptr) {
    int n = 0;
    for (size_t i = 0; i < r.objects.size(); ++i)
      if (r.objects[i]->activeSelf()) {
        ++n;
        if (which) *which = static_cast<int>(i);
      }
    return n;
  }
};

TEST_F(RandomEnableTest, ExactlyOneShownAndEachComesUp) {
  RandomEnable* one = Chooser(1);
  one->RandomEnableObject();
  EXPECT_TRUE(one->objects[0]->activeSelf());

  RandomEnable* three = Chooser(3);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    int which = -1;
    three->RandomEnableObject();
    ASSERT_EQ(ActiveCount(*three, &which), 1);
    ++seen[which];
  }
  // 300 draws over three candidates average 100 each with a standard deviation near 8, so a fair
  // choice hardly ever falls to 60.
  for (int n : seen) EXPECT_GT(n, 60);
  Chooser(0)->RandomEnableObject();  // nothing to choose: nothing happens
}

TEST_F(RandomEnableTest, DelayedChoiceHidesTheOthersAtOnceAndShowsAfterItsDelay) {
  SetFrameStep(0.1);
  for (int round = 0; round < 6; ++round) {
    RandomEnable* r = Chooser(3);
    r->timeDelays = {0, 1, 2};
    for (auto& o : r->objects) o->SetActive(true);
    r->RandomEnableObjectDelay();
    int chosen = -1;
    ASSERT_EQ(ActiveCount(*r, &chosen), 1);  // only the chosen one keeps its state
    // Switched off by hand, since it was still on and its delayed showing could not be seen
    // otherwise. Its index is also its delay in seconds, so one 0.1 s frame brings back only index
    // 0.
    r->objects[static_cast<size_t>(chosen)]->SetActive(false);
    RunFrame();
    EXPECT_EQ(r->objects[static_cast<size_t>(chosen)]->activeSelf(), chosen == 0);
    RunSeconds(chosen + 0.05);
    EXPECT_TRUE(r->objects[static_cast<size_t>(chosen)]->activeSelf());
    Object::DestroyImmediate(r->gameObject());
  }
}

TEST_F(RandomEnableTest, DeactivationCancelsAndAShortDelayListIsLogged) {
  RandomEnable* r = Chooser(1);
  r->timeDelays = {1};
  r->RandomEnableObjectDelay();
  r->gameObject()->SetActive(false);
  RunSeconds(2);
  EXPECT_FALSE(r->objects[0]->activeSelf());

  RandomEnable* shortList = Chooser(2);
  shortList->timeDelays = {};
  // Candidate 1 ends up on either way: if 0 is chosen the hiding stops before it gets there, and
  // if 1 is chosen only 0 is hidden.
  for (auto& o : shortList->objects) o->SetActive(true);
  shortList->RandomEnableObjectDelay();  // no delay for the chosen one: logged, no crash
  RunSeconds(1);
  // Hidden up to the chosen one, left as they were from there on.
  EXPECT_TRUE(shortList->objects[1]->activeSelf());
}

}  // namespace
}  // namespace game
