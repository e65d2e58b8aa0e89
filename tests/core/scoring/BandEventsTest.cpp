/*
 * Checks the handlers that raise an event when a value enters a band, and the counter that does so
 * on each step. Labels are collected in fired, and Feed turns a run of values into one string with
 * a character or label per value. Bands hold their lower bound but not their upper one, and the
 * first band in the list that holds a value wins.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/scoring/GameAccuracyHandler.h"
#include "core/scoring/GameCounter.h"
#include "core/scoring/GameHealthChangeEventHandler.h"
#include "core/scoring/HealthBar.h"
#include "tests/core/scoring/ScoringDoubles.h"

namespace game {
namespace {

using namespace game::testing;

class BandHandlerTest : public ScoringTest {
 protected:
  std::vector<std::string> fired;
  template <class H = GameAccuracyHandler>
  H* Handler(const std::vector<std::tuple<float, float, std::string>>& bands) {
    auto* h = Create("bands")->AddComponent<H>();
    for (auto& [lo, hi, label] : bands) {
      GameValueChangeEventData band;
      band.min = lo;
      band.max = hi;
      h->listEvents.push_back(std::move(band));
    }
    // Run-time listeners are not copied with an event: add them in place.
    for (size_t i = 0; i < bands.size(); ++i)
      h->listEvents[i].trigger.AddListener([this, label = std::get<2>(bands[i])] { fired.push_back(label); });
    return h;
  }
  // Feeds the values in turn; the labels fired, "." for a value that fired nothing.
  std::string Feed(GameValueChangeEventHandler* h, const std::vector<float>& values) {
    std::string out;
    for (float v : values) {
      // Cleared for each value, so a label left from the one before cannot be counted again.
      fired.clear();
      h->OnGameValueChange(v);
      out += fired.empty() ? "." : fired[0];
      EXPECT_LE(fired.size(), 1u);
    }
    return out;
  }
};
using GameAccuracyHandlerTest = BandHandlerTest;

TEST_F(GameAccuracyHandlerTest, FiresOnlyTheBandThatIsEntered) {
  auto* h = Handler({{0, 50, "A"}, {50, 90, "B"}, {90, 101, "C"}});
  RunFrame();  // start: the play's accuracy, 100
  EXPECT_FLOAT_EQ(h->lastValue, 100);
  // Starting from 100, 95 stays in C. 85 enters B, where 70 and 89.99 stay, then 40, 60 and 90
  // enter A, B and C. 120 lies in no band, so 95 enters C anew.
  EXPECT_EQ(Feed(h, {95, 85, 70, 89.99f, 40, 60, 90, 120, 95}), ".B..ABC.C");
}

TEST_F(GameAccuracyHandlerTest, BoundsOverlapsAndTwins) {
  controller->accuracy = 100;
  auto* upper = Handler({{90, 100, "U"}});
  RunFrame();
  EXPECT_EQ(Feed(upper, {95, 100, 95}), "U.U");  // 100 is outside [90, 100)

  auto* overlap = Handler({{0, 100, "wide"}, {50, 60, "narrow"}, {0, 100, "twin"}});
  // Puts the last value outside every band without running a frame, so the first value fed counts
  // as an entry.
  overlap->lastValue = 200;
  // Going from 10 to 55 moves into narrow, but wide comes first and already held 10, so nothing
  // fires. The twin has the same bounds as wide and is never reached.
  EXPECT_EQ(Feed(overlap, {55, 10, 55}), "wide..");

  auto* empty = Handler({});
  empty->OnGameValueChange(42);
  EXPECT_FLOAT_EQ(empty->lastValue, 42);
}

TEST_F(GameAccuracyHandlerTest, WithoutAPlayItStartsFromZero) {
  DestroyImmediate(controller->gameObject());  // no play
  auto* h = Handler({{0, 10, "low"}});
  RunFrame();
  EXPECT_FLOAT_EQ(h->lastValue, 0);
  // 5 fires nothing because the start value 0 already lies in the same band.
  EXPECT_EQ(Feed(h, {5}), ".");
}

TEST_F(BandHandlerTest, TheHealthHandlerStartsFromTheBarAndRaisesABandOnEntry) {
  auto* bar = Create("bar")->AddComponent<HealthBar>();
  bar->MAX_HEALTH = 100;
  bar->currentHealth = 100;
  controller->bar = bar;
  auto* h = Handler<GameHealthChangeEventHandler>({{0, 0.3f, "A"}, {0.3f, 1.01f, "B"}});
  RunFrame();
  EXPECT_FLOAT_EQ(h->lastValue, 1);
  // The start is 100 / 100 = 1, inside B. 0.3 is still B, as the lower bound belongs to the band,
  // and 0.29 is the first value in A. 2 leaves all bands, so 0.2 enters A again.
  EXPECT_EQ(Feed(h, {0.5f, 0.3f, 0.29f, 0.1f, 0.35f, 0.35f, 2, 0.2f}), "..A.B..A");

  auto* top = Handler<GameHealthChangeEventHandler>({{0.5f, 1, "top"}});
  RunFrame();
  EXPECT_EQ(Feed(top, {0.9f, 1, 0.8f}), "top.top") << "1 lies outside [0.5, 1), 0.8 enters again";

  auto* overlap = Handler<GameHealthChangeEventHandler>({{0, 0.5f, "A"}, {0.2f, 0.6f, "B"}});
  overlap->lastValue = 0.8f;
  // 0.3 lies in both bands and counts as A, the first. 0.55 lies only in B, so B fires although B
  // held 0.3 as well.
  EXPECT_EQ(Feed(overlap, {0.3f, 0.55f}), "AB");
}

TEST_F(BandHandlerTest, ThePlainHandlerRaisesTheFirstBandOfEveryValue) {
  auto* h = Handler<GameValueChangeEventHandler>({{0, 50, "A"}, {10, 60, "B"}});
  // Unlike the two handlers above, this one keeps firing while the value stays in a band. 10, 20
  // and 30 lie in both and give A, 55 is past A and gives B, and 70 gives none.
  EXPECT_EQ(Feed(h, {10, 20, 30, 55, 70}), "AAAB.");
  EXPECT_FLOAT_EQ(h->lastValue, 70);
  // A scene event may raise the band of the last value again.
  h->lastValue = 5;
  fired.clear();
  h->TriggerEvent();
  EXPECT_EQ(fired, std::vector<std::string>{"A"});
  // A value that is not a number lies in no band.
  EXPECT_EQ(Feed(h, {std::numeric_limits<float>::quiet_NaN()}), ".");
}

class GameCounterTest : public ScoringTest {
 protected:
  GameCounter* counter = nullptr;
  std::vector<std::string> fired;
  void SetUp() override {
    ScoringTest::SetUp();
    GameObject* root = GameObject::CreateUI("counter");
    counter = root->AddComponent<GameCounter>();
    counter->counterText = GameObject::CreateUI("text", root->transform())->AddComponent<Text>();
    counter->progressBar = GameObject::CreateUI("bar", root->transform())->AddComponent<Image>();
    // A fill other than 0 before the first frame, so the test for an empty start shows that the
    // counter itself sets it.
    counter->progressBar->set_fillAmount(0.7f);
    counter->minCount = 0;
    counter->maxCount = 10;
    counter->prefixCounterText = "Hits: ";
    counter->afterFixCounterText = "!";
    counter->listEvents.push_back({0, 5, Trigger("first", &fired)});
    counter->listEvents.push_back({5, 10, Trigger("second", &fired)});
    RunFrame();
  }
  float Fill() const { return counter->progressBar->fillAmount(); }
};

TEST_F(GameCounterTest, BarStartsEmptyAndFollowsTheCountClamped) {
  EXPECT_FLOAT_EQ(Fill(), 0);
  struct Case {
    float count, fill;
  };
  for (const Case& c : {Case{5, 0.5f}, Case{12, 1}, Case{-3, 0}}) {
    // 5 of 10 fills half, while 12 and -3 are held to 1 and 0. Only the bar is clamped:
    // currentCount keeps the number as given.
    counter->SetCount(c.count);
    EXPECT_FLOAT_EQ(Fill(), c.fill) << c.count;
    EXPECT_FLOAT_EQ(counter->currentCount, c.count);
  }
  EXPECT_TRUE(fired.empty());  // setting fires nothing
}

TEST_F(GameCounterTest, TextShowsTheOffsetNumber) {
  counter->offsetCountDisplay = 1;
  counter->SetCount(0);
  EXPECT_EQ(counter->counterText->text, "Hits: 1!");
  // The offset changes the text alone: 2.5 + 1 shows as 3.5, and the whole number above shows
  // without decimals.
  counter->SetCount(2.5f);
  EXPECT_EQ(counter->counterText->text, "Hits: 3.5!");
}

TEST_F(GameCounterTest, EveryStepFiresTheFirstRangeHoldingTheCount) {
  counter->SetCount(4);
  counter->Count(1);  // 5 lies in both ranges: only the first fires
  counter->Count(0);  // a step of 0 fires again
  counter->Count(2.5f);
  counter->Count(10);  // 17.5: no range
  counter->Count(-20);
  // The counts run 5, 5, 7.5, 17.5 and -2.5, and the last two lie in no range. Unlike a handler's
  // band, a range here holds its upper bound, so 5 still belongs to the first.
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "first", "second"}));
  EXPECT_FLOAT_EQ(counter->currentCount, -2.5f);
}

TEST_F(GameCounterTest, InvalidBoundsHideTheBarButKeepTheText) {
  // An empty span from 0 to 0 gives no fraction to fill, as it would mean dividing by zero.
  counter->maxCount = counter->minCount;
  counter->Count(3);
  EXPECT_FALSE(counter->progressBar->gameObject()->activeSelf());
  EXPECT_EQ(counter->counterText->text, "Hits: 3!");
}

}  // namespace
}  // namespace game
