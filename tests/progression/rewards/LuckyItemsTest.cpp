// Lucky items: generation by limit and chance, pooled objects, catches by
// the touch box, the score factor and the protections on the real-time clock.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "progression/rewards/LuckyItemManager.h"
#include "progression/rewards/LuckyItemSettings.h"
#include "progression/rewards/LuckyStarItemController.h"

namespace game {
namespace {

// A shared generator that answers the draws a test scripts.
class ScriptedDraws : public engine::RandomGenerator {
 public:
  uint32_t NextUInt() override {
    ++draws;
    return 0;
  }
  void Seed(uint32_t) override {}
  int draws = 0;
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
  star->itemInfo.probabilityActive = 10;
  star->healthBands = {{0.2f, 80}, {0.5f, 50}};
  float share = 1;
  star->healthFraction = [&share] { return share; };
  for (auto [health, chance] : {std::pair{1.0f, 10}, {0.5f, 10}, {0.49f, 50}, {0.19f, 80}, {0.0f, 80}}) {
    share = health;
    EXPECT_EQ(star->GetProbabilityActive(), chance) << health;
  }
}

TEST_F(LuckyItemsTest, SettingsReadOrSkipWhatIsBroken) {
  std::string error;
  auto entries = LuckyItemSettings::Read(
      R"({"luckyItems":[{"type":0,"probabilityActive":40,"scoreBoostRate":0.5,"healthBands":[[0.2,80],"x"]},
          {"type":7},{"type":1,"numberItemMax":1,"timeActivating":-4,"isNotLoseHPWhenMissNote":true},
          {"type":0,"probabilityActive":250,"healthBands":[[0.5,-30],[0.9,400]]},{"type":1,"probabilityActive":-5}]})",
      error);
  ASSERT_EQ(entries.size(), 4u);
  // Chances clamp to 0..100.
  EXPECT_EQ(entries[2].info.probabilityActive, 100);
  EXPECT_EQ(entries[2].healthBands, (std::vector<std::pair<float, int>>{{0.5f, 0}, {0.9f, 100}}));
  EXPECT_EQ(entries[3].info.probabilityActive, 0);
  EXPECT_NE(error.find("entry 1"), std::string::npos);
  EXPECT_EQ(entries[0].info.probabilityActive, 40);
  EXPECT_EQ(entries[0].healthBands.size(), 1u);
  EXPECT_EQ(entries[1].info.type, LuckyItemType::LuckyStarItemBoost);
  EXPECT_FLOAT_EQ(entries[1].info.timeActivating, 0);
  EXPECT_TRUE(entries[1].info.isNotLoseHPWhenMissNote);
  for (const char* bad : {"", "[]", R"({"luckyItems":3})", "{"}) {
    EXPECT_TRUE(LuckyItemSettings::Read(bad, error).empty()) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace game
