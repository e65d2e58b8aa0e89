// The gacha's cells and draw: what a cell shows, where the spin stops, and
// the draw as a waiting claim granted once after the spin, when the popup
// goes mid-spin, or at once for a reward shown on no cell.
#include "progression/rewards/GachaPopup.h"

#include <gtest/gtest.h>

#include <map>

#include "core/play/scene/PanelPictures.h"
#include "tests/progression/rewards/RewardFixture.h"

namespace game {
namespace {

class GachaDrawTest : public RewardFixture {
 protected:
  // Twelve cells; the entries fill them in turn.
  GachaPopup* MakePopup(std::vector<GachaRewardMaster> entries) {
    auto* popup = engine::GameObject::CreateUI("GachaPopup")->AddComponent<GachaPopup>();
    for (int i = 0; i < 12; ++i) {
      engine::GameObject* go = engine::GameObject::CreateUI("Cell" + std::to_string(i), popup->transform());
      auto* cell = go->AddComponent<GachaRewardItemUI>();
      cell->numText = engine::GameObject::CreateUI("Num", go->transform())->AddComponent<engine::Text>();
      cell->selected = engine::GameObject::CreateUI("Lit", go->transform())->AddComponent<engine::Image>();
      cell->backgroundImg = go->AddComponent<engine::Image>();
      popup->listRewardUI.emplace_back(cell);
    }
    auto gacha = std::make_shared<GachaMaster>();
    gacha->id = "wheel";
    gacha->itemRequire = "ticket";
    gacha->numItemPerRound = 2;
    gacha->listRewards = std::move(entries);
    popup->Open(gacha);
    return popup;
  }
  static GachaRewardMaster Entry(const std::string& id, RewardKind kind, int num, int weight = 1) {
    GachaRewardMaster e;
    e.reward = std::make_shared<RewardData>(id, kind, num);
    e.weight = weight;
    return e;
  }
};

TEST_F(GachaDrawTest, CellsShowCountsFromOneAndKeepTheirBackgroundWithoutASprite) {
  GachaPopup* popup = MakePopup({Entry("coins", RewardKind::GET_COIN, 0), Entry("star", RewardKind::GET_ITEM, 1),
                                 Entry("big", RewardKind::GET_COIN, 250)});
  EXPECT_EQ(popup->listRewardUI[0]->numText->text, "");
  EXPECT_EQ(popup->listRewardUI[1]->numText->text, "x1");
  EXPECT_EQ(popup->listRewardUI[5]->numText->text, "x250");
  EXPECT_EQ(popup->listRewardUI[9]->rewardId, "coins");
  GachaRewardItemUI* cell = popup->listRewardUI[2].get();
  auto picture = PanelPictures::Disc(8);
  cell->backgroundImg->sprite = picture;
  cell->SetBackground(nullptr, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(cell->backgroundImg->sprite, picture);
  EXPECT_EQ(cell->backgroundImg->color, engine::Color(1, 0, 0, 1));
}

TEST_F(GachaDrawTest, ARewardOnThreeOfTwelveCellsLandsOnEachAboutAThirdOfTheTime) {
  // "gold" sits on cells 1, 5 and 9.
  GachaPopup* popup = MakePopup({Entry("a", RewardKind::GET_COIN, 1), Entry("gold", RewardKind::GET_COIN, 9),
                                 Entry("b", RewardKind::GET_COIN, 2), Entry("c", RewardKind::GET_COIN, 3)});
  auto gold = std::make_shared<RewardData>("gold", RewardKind::GET_COIN, 9);
  std::map<int, int> landed;
  for (int i = 0; i < 3000; ++i) {
    popup->StartSpin(gold);
    ++landed[popup->landingIndex];
  }
  ASSERT_EQ(landed.size(), 3u);
  for (int cell : {1, 5, 9}) {
    EXPECT_GT(landed[cell], 850) << cell;
    EXPECT_LT(landed[cell], 1150) << cell;
  }
  // A reward on one cell always lands there.
  engine::SystemRandom random;
  EXPECT_EQ(GachaPopup::ChooseLandingIndex({"x", "y", "z"}, "y", random), 1);
  EXPECT_EQ(GachaPopup::ChooseLandingIndex({"x", "y"}, "none", random), -1);
}

TEST_F(GachaDrawTest, ADrawSpendsItsItemsSpinsAndGrantsOnceAfterTheSpinStops) {
  GachaPopup* popup = MakePopup({Entry("star", RewardKind::GET_ITEM, 4)});
  popup->gacha->listRewards[0].reward->specialRewardId = "star";
  PlayerDataStore::AddGachaItem("ticket", 3);
  ASSERT_TRUE(popup->DrawGacha());
  EXPECT_FALSE(popup->DrawGacha());  // a second press mid-spin
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("ticket"), 1);
  EXPECT_EQ(settings().committed().at("gachaItem_ticket").intValue, 1);
  EXPECT_EQ(RewardSystem::PendingMarks().size(), 1u);
  EXPECT_TRUE(popup->isSpinning);
  RunFrames(30);
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("star"), 0);
  RunUntil([&] { return !popup->isSpinning; }, 300);
  // Five laps of twelve cells at one step each 0.02 s (two frames), then the landing cell.
  EXPECT_GE(engine::Time::frameCount(), 120);
  EXPECT_EQ(popup->listRewardUI[static_cast<size_t>(popup->landingIndex)]->selected->color.a, 1.0f);
  RunFrames(20);
  EXPECT_EQ(PlayerDataStore::GetGachaItemCount("star"), 4);
  EXPECT_TRUE(RewardSystem::PendingMarks().empty());
  EXPECT_EQ(ShownPopup()->numText->text, "x4");
  // Not enough tickets left.
  EXPECT_FALSE(popup->DrawGacha());
}

TEST_F(GachaDrawTest, ClosingMidSpinOrARewardOnNoCellGrantsAtOnce) {
  GachaPopup* popup = MakePopup({Entry("coins", RewardKind::GET_COIN, 30)});
  const int coins = PlayerDataStore::GetPlayerCoin();
  PlayerDataStore::AddGachaItem("ticket", 4);
  ASSERT_TRUE(popup->DrawGacha());
  RunFrames(3);
  popup->gameObject()->SetActive(false);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);
  EXPECT_TRUE(RewardSystem::PendingMarks().empty());
  popup->gameObject()->SetActive(true);
  RunFrames(200);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 30);

  // A drawn reward that no cell shows: no spin, granted after the short wait.
  popup->gacha->listRewards[0].reward = std::make_shared<RewardData>("hidden", RewardKind::GET_COIN, 7);
  ASSERT_TRUE(popup->DrawGacha());
  EXPECT_FALSE(popup->isSpinning);
  RunFrames(20);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), coins + 37);
}

}  // namespace
}  // namespace game
