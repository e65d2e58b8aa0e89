// The versus bar and the side panel: the bar's share, texts and losing
// icons; the panel's marks and turns for each choice, and its shuffle.
#include <gtest/gtest.h>

#include <map>

#include "base/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayPictures.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/testing/EngineTest.h"
#include "modes/versus/TwoDrummelGamePlay.h"
#include "modes/versus/TwoDrummelHealthBar.h"
#include "modes/versus/TwoDrummelSongUIDetail.h"

namespace game {
namespace {
using TouchState = ITwoDrummelPlayerScore::TouchState;
using engine::GameObject;
using engine::Image;
using engine::Text;

// Builds the versus score bar and the character panel by hand from bare UI objects, then checks
// what they show. The bar test feeds scores through UpdateBar and reads sprites and texts back.
// The panel test shares its state with a LevelController, whose isSelectPlayer1 is read when the
// panel opens and written by picks and shuffles. Shuffles run on engine time and draw from the
// engine's random generator, so the test steps the clock and sets the seed.
class TwoDrummelScreensTest : public engine::EngineTest {
 protected:
  Text* Label(GameObject* parent, const char* name) {
    return GameObject::CreateUI(name, parent->transform())->AddComponent<Text>();
  }
};

TEST_F(TwoDrummelScreensTest, TheBarSplitsByScoreAndTheSideFarBehindShowsItsLosingIcon) {
  GameObject* go = GameObject::CreateUI("Bar");
  auto* bar = go->AddComponent<TwoDrummelHealthBar>();
  bar->myIcon = GameObject::CreateUI("My", go->transform())->AddComponent<Image>();
  bar->opIcon = GameObject::CreateUI("Op", go->transform())->AddComponent<Image>();
  bar->txtPlayerHealth = Label(go, "Player");
  bar->txtOpponentHealth = Label(go, "Opponent");
  bar->txtPlayerScoreRatio = Label(go, "PlayerRatio");
  bar->txtOpponentScoreRatio = Label(go, "OpponentRatio");
  GameObject* stage = Create("Map");
  auto* map = stage->AddComponent<MapData>();
  int lane = 0;  // four different pictures
  // My side takes pictures 0 and 1, the opponent 2 and 3, so a swapped side or a swapped normal
  // and losing icon would fail the comparison.
  for (Ref<Character>* side : {&map->myPlayer, &map->opPlayer}) {
    auto* c = Create("Character", stage->transform())->AddComponent<Character>();
    c->icon = PlayPictures::NoteHead(lane++);
    c->iconDie = PlayPictures::NoteHead(lane++);
    *side = Ref<Character>(c);
  }
  struct Row {
    int first, second;
    bool myDead, opDead;
  };
  // The first side's shares are 0.5, 30/40 = 0.75, 10/40 = 0.25 and 26/100 = 0.26. A side at 0.25
  // shows its losing icon and one at 0.26 does not, which pins the boundary closely; a match
  // without points counts as even.
  const Row rows[] = {{0, 0, false, false}, {30, 10, false, true}, {10, 30, true, false}, {26, 74, false, false}};
  for (const Row& r : rows) {
    auto a = std::make_shared<TwoDrummelPlayerScore>("Player 1", "P1", 100, 100, nullptr, 1.0f);
    auto b = std::make_shared<TwoDrummelPlayerScore>("Player 2", "P2", 100, 100, nullptr, 1.0f);
    // COOL touches at multiplier 1 score one point each.
    for (int i = 0; i < r.first; ++i) a->AddHit(1, TouchState::COOL);
    for (int i = 0; i < r.second; ++i) b->AddHit(1, TouchState::COOL);
    // The match is a temporary and is gone after this statement, so the checks below see what the
    // bar itself kept.
    bar->UpdateBar(TwoDrummelGamePlay(a, b), map);
    EXPECT_EQ(bar->myIcon->sprite, r.myDead ? map->myPlayer->iconDie : map->myPlayer->icon) << r.first;
    EXPECT_EQ(bar->opIcon->sprite, r.opDead ? map->opPlayer->iconDie : map->opPlayer->icon) << r.first;
    EXPECT_EQ(bar->txtPlayerHealth->text, std::to_string(r.first));
    EXPECT_EQ(bar->txtOpponentHealth->text, std::to_string(r.second));
  }
  // Left from the last row: 26 / (26 + 74).
  EXPECT_FLOAT_EQ(bar->shownShare, 0.26f);
  // The core's health changes never reach it.
  bar->Decrease(50);
  bar->Increase(50);
  EXPECT_EQ(bar->txtPlayerHealth->text, "26");
  bar->UpdateScoreRatioText(0.78f, 1.22f);
  EXPECT_EQ(bar->txtPlayerScoreRatio->text, "Score x0.78");
  EXPECT_EQ(bar->txtOpponentScoreRatio->text, "Score x1.22");
  // A whole multiplier is written without decimals.
  bar->UpdateScoreRatioText(2, 0);
  EXPECT_EQ(bar->txtPlayerScoreRatio->text, "Score x2");
}

TEST_F(TwoDrummelScreensTest, ThePanelMarksPlayerOnesCharacterAndTurnsTheOtherToPlayerTwo) {
  LevelController* level = Create("Level")->AddComponent<LevelController>();
  GameObject* root = GameObject::CreateUI("Panel");
  auto* panel = root->AddComponent<TwoDrummelSongUIDetail>();
  panel->container = GameObject::CreateUI("Container", root->transform());
  // Closed first, so that the later check proves Show itself opens it.
  panel->container->SetActive(false);
  panel->character1 = GameObject::CreateUI("C1", root->transform())->AddComponent<Image>();
  panel->character2 = GameObject::CreateUI("C2", root->transform())->AddComponent<Image>();
  panel->selectCharacter1 = GameObject::CreateUI("Mark1", root->transform());
  panel->selectCharacter2 = GameObject::CreateUI("Mark2", root->transform());
  EXPECT_EQ(TwoDrummelSongUIDetail::ins.get(), panel);
  auto turnedZ = [](Image* i) { return i->transform()->localRotation.eulerAngles().z; };
  // The last choice shows when the panel opens.
  level->isSelectPlayer1 = false;
  panel->Show(nullptr);
  EXPECT_TRUE(panel->container->activeSelf());
  EXPECT_FALSE(panel->selectCharacter1->activeSelf());
  EXPECT_TRUE(panel->selectCharacter2->activeSelf());
  EXPECT_NEAR(turnedZ(panel->character1.get()), 180, 1e-3);
  EXPECT_NEAR(turnedZ(panel->character2.get()), 0, 1e-3);
  panel->SelectCharacter1();
  EXPECT_TRUE(level->isSelectPlayer1);
  EXPECT_TRUE(panel->selectCharacter1->activeSelf());
  EXPECT_FALSE(panel->selectCharacter2->activeSelf());
  EXPECT_NEAR(turnedZ(panel->character1.get()), 0, 1e-3);
  EXPECT_NEAR(turnedZ(panel->character2.get()), 180, 1e-3);
  // While the shuffle runs the picks are blocked; it ends on a character by the count's parity.
  panel->SelectRandomCharacter();
  EXPECT_TRUE(panel->isShuffling);
  // Whichever side the choice is on at this moment; a blocked pick must leave it there.
  const bool before = level->isSelectPlayer1;
  panel->SelectCharacter2();
  EXPECT_EQ(level->isSelectPlayer1, before);
  // The longest shuffle, n = 30, takes 31 waits; the extra second is a margin.
  RunSeconds(31 * GameConfig::ANIM_TIME + 1);
  EXPECT_FALSE(panel->isShuffling);
  // The count is uniform on 15..30 (seeded, within half a point of 1/16 each).
  engine::Random::InitState(31);
  std::map<int, int> counts;
  // Each of the 16 counts is expected 10,000 times, or 6.25 percent; the tolerance of 0.5 points
  // allows 9,200 to 10,800, about eight standard deviations either way.
  constexpr int kShuffles = 160000;
  for (int i = 0; i < kShuffles; ++i) ++counts[TwoDrummelSongUIDetail::ShuffleCount()];
  ASSERT_EQ(counts.size(), 16u);
  EXPECT_EQ(counts.begin()->first, 15);
  EXPECT_EQ(counts.rbegin()->first, 30);
  for (auto [n, times] : counts) EXPECT_NEAR(100.0 * times / kShuffles, 100.0 / 16, 0.5) << n;
  // n = 15 ends on character 1 after 16 waits, n = 30 on character 2 after 31.
  for (auto [n, player1] : {std::pair{15, true}, {30, false}}) {
    int seed = 0;
    // Looks for a seed whose first draw is n. Seeding with it again below makes the panel draw the
    // same n, which relies on the shuffle count being the first number the panel takes.
    do engine::Random::InitState(++seed);
    while (TwoDrummelSongUIDetail::ShuffleCount() != n);
    engine::Random::InitState(seed);
    panel->SelectRandomCharacter();
    // The half wait keeps both checks away from the edge: for n = 15 the shuffle still runs at
    // 15.5 waits and has ended at 16.5.
    RunSeconds((n + 0.5) * GameConfig::ANIM_TIME);
    EXPECT_TRUE(panel->isShuffling) << n;
    RunSeconds(GameConfig::ANIM_TIME);
    EXPECT_FALSE(panel->isShuffling) << n;
    EXPECT_EQ(level->isSelectPlayer1, player1) << n;
  }
  panel->Hide();
  EXPECT_FALSE(panel->container->activeSelf());
}

}  // namespace
}  // namespace game
