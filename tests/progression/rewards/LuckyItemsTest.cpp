// Lucky items: generation by limit and chance, pooled objects, catches by
// the touch box, the score factor and the protections on the real-time clock;
// the star's hops between lanes on the beat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "progression/rewards/LuckyItemManager.h"
#include "progression/rewards/LuckyItemSettings.h"
#include "progression/rewards/LuckyStarItem.h"
#include "progression/rewards/LuckyStarItemController.h"

namespace game {
namespace {

// A shared generator that answers the draws a test scripts.
class ScriptedDraws : public engine::RandomGenerator {
 public:
  uint32_t NextUInt() override {
    ++draws;
    return value;
  }
  void Seed(uint32_t) override {}
  int draws = 0;
  uint32_t value = 0;
};

class LuckyItemsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = Create("Lucky")->AddComponent<LuckyItemManager>();
  }
  LuckyItemController* AddController(LuckyItemType type, float rate, int chance = 100, int max = -1) {
    GameObject* holder = Create("Controller", manager->transform());
    auto* controller = holder->AddComponent<LuckyItemController>();
    GameObject* item = Create("Item", holder->transform());
    item->SetActive(false);
    controller->itemInfo.type = type;
    controller->itemInfo.scoreBoostRate = rate;
    controller->itemInfo.probabilityActive = chance;
    controller->itemInfo.numberItemMax = max;
    controller->itemInfo.timeActivating = 5;
    controller->itemInfo.itemTemplate = item->AddComponent<LuckyItem>();
    manager->luckyItemsController.emplace_back(controller);
    return controller;
  }
  LuckyItem* Placed(LuckyItemController* c, float x, float y) {
    c->GenerateItem();
    LuckyItem* item = c->luckyItems.back().get();
    item->gameObject()->SetActive(true);  // what a concrete item's Init does
    item->transform()->set_position(Vector3(x, y, 0));
    return item;
  }
  LuckyItemManager* manager = nullptr;
};

TEST_F(LuckyItemsTest, LimitsAndChancesDecideEachAttempt) {
  struct Case {
    int max, chance, attempts, made;
    bool drawsAtAll;
  };
  const Case cases[] = {
      {-1, 100, 5, 5, true}, {0, 100, 3, 0, false}, {2, 100, 5, 2, true},
      {-1, 0, 20, 0, true},  {-1, 150, 4, 4, true}, {-1, -5, 20, 0, true},
  };
  for (const Case& c : cases) {
    auto draws = std::make_shared<ScriptedDraws>();
    engine::Random::SetGenerator(draws);
    LuckyItemController* controller = AddController(LuckyItemType::LuckyStar, 0.5f, c.chance, c.max);
    for (int i = 0; i < c.attempts; ++i) manager->GenerateLuckyItem(LuckyItemType::LuckyStar);
    EXPECT_EQ(controller->numberItemGenerated, c.made) << c.max << "/" << c.chance;
    EXPECT_EQ(draws->draws > 0, c.drawsAtAll) << c.max << "/" << c.chance;
    manager->luckyItemsController.clear();
  }
  engine::Random::SetGenerator(nullptr);
  // A free object is used again; every object in use, the pool grows.
  LuckyItemController* controller = AddController(LuckyItemType::LuckyStar, 0.5f);
  LuckyItem* first = Placed(controller, 0, 0);
  first->End();
  Placed(controller, 0, 0);
  EXPECT_EQ(controller->luckyItems.size(), 1u);
  Placed(controller, 0, 0);
  EXPECT_EQ(controller->luckyItems.size(), 2u);
  EXPECT_EQ(controller->numberItemGenerated, 3);
}

TEST_F(LuckyItemsTest, OnlyTheFirstControllerOfATypeGeneratesButAllCount) {
  LuckyItemController* a = AddController(LuckyItemType::LuckyStar, 0.5f);
  LuckyItemController* b = AddController(LuckyItemType::LuckyStar, 1.0f);
  manager->GenerateLuckyItem(LuckyItemType::LuckyStar);
  manager->GenerateLuckyItem(LuckyItemType::LuckyStarItemBoost);  // no controller: nothing
  EXPECT_EQ(a->numberItemGenerated, 1);
  EXPECT_EQ(b->numberItemGenerated, 0);
  Placed(b, 10, 0)->OnActivate();
  EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 2.0f);
}

TEST_F(LuckyItemsTest, ATouchCatchesOneItemInItsBoxLowestFirstOrHighestForRisingNotes) {
  LuckyItemController* c = AddController(LuckyItemType::LuckyStar, 0.5f);
  LuckyItem* low = Placed(c, 0, 0);
  LuckyItem* high = Placed(c, 0, 1);
  EXPECT_FALSE(manager->HandleTouch(Vector3(2.01f, 0, 0), false)) << "outside the 4 x 4 box";
  EXPECT_TRUE(manager->HandleTouch(Vector3(2, -2, 0), false)) << "the edge catches";
  EXPECT_TRUE(low->isActivated);
  EXPECT_FALSE(high->isActivated);
  const float started = low->timeStartActivating;
  RunFrames(3);
  low->OnActivate();
  EXPECT_FLOAT_EQ(low->timeStartActivating, started) << "the timer does not restart";
  // The active one is not caught again: the other one is.
  EXPECT_TRUE(manager->HandleTouch(Vector3(0, 0.5f, 0), false));
  EXPECT_TRUE(high->isActivated);
  EXPECT_FALSE(manager->HandleTouch(Vector3(0, 0.5f, 0), false));

  LuckyItem* a = Placed(c, 10, 0);
  LuckyItem* b = Placed(c, 10, 1);
  EXPECT_TRUE(manager->HandleTouch(Vector3(10, 0.5f, 0), true));
  EXPECT_TRUE(b->isActivated);
  EXPECT_FALSE(a->isActivated);

  // A tap on the lane beside a star stands on its box's side, a hair out
  // where the screen point rounded that way: it catches all the same.
  LuckyItem* beside = Placed(c, 23, 0);
  EXPECT_TRUE(manager->HandleTouch(Vector3(std::nextafter(21.0f, 20.0f), 0, 0), false));
  EXPECT_TRUE(beside->isActivated);
}

TEST_F(LuckyItemsTest, ActiveItemsAddTheirRatesAndProtectUntilTheLastRunsOut) {
  LuckyItemController* star = AddController(LuckyItemType::LuckyStar, 0.5f);
  LuckyItemController* boost = AddController(LuckyItemType::LuckyStarItemBoost, 1.0f);
  star->itemInfo.isNotLoseHpWhenTouchWrong = true;
  boost->itemInfo.isNotLoseHpWhenTouchWrong = true;
  boost->itemInfo.isNotLoseHPWhenMissNote = true;
  boost->itemInfo.timeActivating = 8;
  EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 1.0f);
  EXPECT_FALSE(manager->IsNotLoseHpWhenTouchWrong());
  Placed(star, 0, 0)->OnActivate();
  LuckyItem* b = Placed(boost, 5, 0);
  b->OnActivate();
  EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 2.5f);
  EXPECT_EQ(static_cast<int>(manager->GetScoreBoost() * 3.0f), 7) << "3 points add 7";
  EXPECT_EQ(static_cast<int>(manager->GetScoreBoost() * 7.0f), 17) << "7 points become 17";
  EXPECT_TRUE(manager->IsNotLoseHpWhenMissNote());
  // Real time runs on when the game is paused.
  SetTimeScale(0);
  RunSeconds(5.1);
  EXPECT_FLOAT_EQ(manager->GetScoreBoost(), 2.0f);
  EXPECT_TRUE(manager->IsNotLoseHpWhenTouchWrong()) << "the boost still grants it";
  RunSeconds(3);
  EXPECT_FALSE(manager->IsNotLoseHpWhenTouchWrong());
  EXPECT_FALSE(manager->IsNotLoseHpWhenMissNote());
  EXPECT_FALSE(b->isActivated) << "its frame update saw the end";
}

TEST_F(LuckyItemsTest, TheStarIsLikelierTheLowerTheHealth) {
  GameObject* holder = Create("Star");
  auto* star = holder->AddComponent<LuckyStarItemController>();
  star->itemInfo.probabilityActive = 99;
  EXPECT_EQ(star->GetProbabilityActive(), 0) << "no health bar, no star";
  float share = 1;
  star->healthFraction = [&share] { return share; };
  // Thresholds 70 and 30 (both strict), chances 2, 5 and 10.
  for (auto [health, chance] : {std::pair{1.0f, 2}, {0.71f, 2}, {0.7f, 5}, {0.31f, 5}, {0.3f, 10}, {0.0f, 10}}) {
    share = health;
    EXPECT_EQ(star->GetProbabilityActive(), chance) << health;
  }
  // Over many losses the star comes as often as its band says (seeded, within a point).
  engine::Random::InitState(212);
  for (auto [health, percent] : {std::pair{0.71f, 2.0}, {0.7f, 5.0}, {0.3f, 10.0}}) {
    share = health;
    int came = 0;
    constexpr int kLosses = 100000;
    for (int i = 0; i < kLosses; ++i) came += star->CanGenerateItem() ? 1 : 0;
    EXPECT_NEAR(100.0 * came / kLosses, percent, 1.0) << health;
  }
}

TEST_F(LuckyItemsTest, ALiveStarHopsToANeighbourLaneOnItsBeats) {
  auto draws = std::make_shared<ScriptedDraws>();
  engine::Random::SetGenerator(draws);
  std::vector<Ref<Transform>> lanes;
  for (int i = 0; i < 4; ++i) {
    GameObject* lane = Create("Lane" + std::to_string(i));
    lane->transform()->set_position(Vector3(-3.0f + 2.0f * static_cast<float>(i), 0, 0));
    lanes.emplace_back(lane->transform());
  }
  auto* beats = Create("Beats")->AddComponent<BPMTick>();
  beats->set_enabled(false);  // the test gives the beats
  LuckyItemInfo info;
  struct Case {
    uint32_t draw;  // every draw: the first lane, then the way a middle lane goes (0 left)
    int every, ticks, lane;
  };
  const Case cases[] = {
      {0, 0, 1, 1},                                            // 0 hops on every beat; an edge lane turns inwards
      {0, 0, 2, 0}, {0, 2, 1, 0}, {0, 2, 2, 1}, {0, 3, 6, 0},  // the count starts again after each hop
      {3, 0, 1, 2},                                            // the other edge
      {3, 0, 2, 3},
  };
  for (const Case& c : cases) {
    draws->value = c.draw;
    auto* star = Create("Star")->AddComponent<LuckyStarItem>();
    star->lanes = lanes;
    star->ticker = Ref<BPMTick>(beats);
    star->numBpmChangeLane = c.every;
    RunFrame();  // starts: listens to the beat
    star->Init(info);
    for (int t = 0; t < c.ticks; ++t) beats->TickAll(120);
    EXPECT_EQ(star->currentLane, c.lane) << c.draw << " every " << c.every << " ticks " << c.ticks;
    // It slides over to the lane and stops there.
    RunFrames(120);
    EXPECT_FLOAT_EQ(star->transform()->position().x, lanes[static_cast<size_t>(c.lane)]->position().x) << c.lane;
    EXPECT_FLOAT_EQ(star->velocity.x, 0);
    star->End();
  }
  // A star off the field takes no beats.
  auto* gone = Create("Gone")->AddComponent<LuckyStarItem>();
  gone->lanes = lanes;
  gone->ticker = Ref<BPMTick>(beats);
  RunFrame();
  draws->value = 0;
  gone->Init(info);
  gone->End();
  beats->TickAll(120);
  EXPECT_EQ(gone->currentLane, 0);
  engine::Random::SetGenerator(nullptr);
}

TEST_F(LuckyItemsTest, AStarFallsPastTheLineOrFliesToTheBarWhenCaught) {
  LuckyItemInfo info;
  info.timeActivating = 5;
  const Vector3 bar(4, 6, 100);
  auto make = [&](GameMode mode, float lineShift = 0) {
    GameObject* go = Create("Star");
    go->transform()->localScale = Vector3(1.5f, 1.5f, 1);
    auto* star = go->AddComponent<LuckyStarItem>();
    star->noteSpeed = [] { return 5.0f; };
    star->lineShift = [lineShift] { return lineShift; };
    star->anchor = [bar] { return bar; };
    star->gameMode = mode;
    RunFrame();
    star->Init(info);
    return star;
  };
  // From y 10 at twice the notes' 5 units a second: gone past -10 in 2 s.
  LuckyStarItem* missed = make(GameMode::FreePlay);
  EXPECT_FLOAT_EQ(missed->transform()->position().y, 10);
  RunFrames(30);
  EXPECT_NEAR(missed->transform()->position().y, 10 - 10 * 30 / 60.0f, 0.2f);
  EXPECT_TRUE(missed->isStarted);
  RunFrames(92);
  EXPECT_FALSE(missed->isStarted);
  EXPECT_FALSE(missed->gameObject()->activeSelf());
  EXPECT_FALSE(missed->isActivated) << "an uncaught star gives nothing";
  // With the press line 2 above the layout's place (a wide window), it comes
  // in and leaves 2 higher: its fall to the line takes as long.
  LuckyStarItem* raised = make(GameMode::FreePlay, 2);
  EXPECT_FLOAT_EQ(raised->transform()->position().y, 12);
  RunFrames(116);
  EXPECT_TRUE(raised->isStarted);
  RunFrames(6);
  EXPECT_FALSE(raised->isStarted);

  // Caught: half size beside the bar in half a second (lower in a challenge), then it pulses.
  for (auto [mode, y] : {std::pair{GameMode::FreePlay, 6.0f}, {GameMode::Challenge, 5.2f}}) {
    LuckyStarItem* caught = make(mode);
    RunFrames(10);
    caught->OnActivate();
    EXPECT_FALSE(caught->isStarted);
    RunFrames(31);
    EXPECT_NEAR(caught->transform()->position().x, 4, 1e-3);
    EXPECT_NEAR(caught->transform()->position().y, y, 1e-3);
    EXPECT_NEAR(caught->transform()->localScale.x, 0.75f, 0.1f);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
      RunFrame();
      widest = std::max(widest, caught->transform()->localScale.x);
    }
    EXPECT_NEAR(widest, 1.05f, 0.05f) << "the pulse to 0.7 of its size";
    EXPECT_TRUE(caught->IsActivating());
    // Its effect over (real time), it leaves; the next life starts at full size.
    caught->timeStartActivating -= 10;
    RunFrame();
    EXPECT_FALSE(caught->gameObject()->activeSelf());
    caught->Init(info);
    EXPECT_FLOAT_EQ(caught->transform()->localScale.x, 1.5f);
    caught->End();
  }
}

TEST_F(LuckyItemsTest, SettingsReadOrSkipWhatIsBroken) {
  std::string error;
  auto entries = LuckyItemSettings::Read(
      R"({"luckyItems":[{"type":0,"probabilityActive":40,"scoreBoostRate":0.5,"percentHp1":150,"probability_hp3":"x","numBpmChangeLane":2},
          {"type":7},{"type":1,"numberItemMax":1,"timeActivating":-4,"isNotLoseHPWhenMissNote":true},
          {"type":0,"probabilityActive":250,"probability_hp1":-30,"probability_hp2":400,"numBpmChangeLane":-3},{"type":1,"probabilityActive":-5}]})",
      error);
  ASSERT_EQ(entries.size(), 4u);
  // Chances clamp to 0..100.
  EXPECT_EQ(entries[2].info.probabilityActive, 100);
  EXPECT_EQ(entries[2].probabilityHp[0], 0);
  EXPECT_EQ(entries[2].probabilityHp[1], 100);
  EXPECT_EQ(entries[3].info.probabilityActive, 0);
  EXPECT_EQ(entries[0].numBpmChangeLane, 2);
  EXPECT_EQ(entries[2].numBpmChangeLane, 0);  // below 0: on every beat
  EXPECT_NE(error.find("entry 1"), std::string::npos);
  EXPECT_EQ(entries[0].info.probabilityActive, 40);
  EXPECT_EQ(entries[0].percentHp1, 100);
  EXPECT_EQ(entries[0].probabilityHp[2], 10);
  EXPECT_EQ(entries[1].info.type, LuckyItemType::LuckyStarItemBoost);
  EXPECT_FLOAT_EQ(entries[1].info.timeActivating, 0);
  EXPECT_TRUE(entries[1].info.isNotLoseHPWhenMissNote);
  // A number past a float's range is no rate: the default stands.
  auto huge =
      LuckyItemSettings::Read(R"({"luckyItems":[{"type":0,"scoreBoostRate":5e300,"speedRate":-5e300}]})", error);
  ASSERT_EQ(huge.size(), 1u);
  EXPECT_FLOAT_EQ(huge[0].info.scoreBoostRate, 0);
  EXPECT_TRUE(std::isfinite(huge[0].speedRate));
  for (const char* bad : {"", "[]", R"({"luckyItems":3})", "{"}) {
    EXPECT_TRUE(LuckyItemSettings::Read(bad, error).empty()) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace game
