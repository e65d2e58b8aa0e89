// The controller's damage rules through the scene's health bar widget.
#include <memory>

#include "core/play/controller/HealthBarLink.h"
#include "core/play/controller/PlayHostInstall.h"
#include "core/play/level/GameStatic.h"
#include "core/scoring/ScoringPlay.h"
#include "core/stage/Character.h"
#include "engine/objects/Dependencies.h"
#include "engine/ui/Image.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

class CountingController : public GameController {
 public:
  int preGameOvers = 0;
  void PreGameOver() override {
    ++preGameOvers;
    GameController::PreGameOver();
  }
};

class HealthBarLinkTest : public PlayFixture {
 protected:
  GameController* MakeController(GameObject* root) override { return root->AddComponent<CountingController>(); }
  void SetUp() override {
    PlayFixture::SetUp();
    HandDownPlayHosts(*gc, engine::Dependencies::OfScene());
    bar = Create("HealthBar")->AddComponent<HealthBar>();
    gc->LinkHealthBar(bar);
  }
  int PreGameOvers() const { return static_cast<CountingController*>(gc)->preGameOvers; }
  HealthBar* bar = nullptr;
};

TEST_F(HealthBarLinkTest, MissesAndHitsMoveTheWidget) {
  bar->SetMaxHealth(30);
  bar->SetPlayerHealth(15);
  bar->healthIncreaseRatio = 1;
  std::vector<float> fractions;
  gc->onHealthChange.Add([&](float f) { fractions.push_back(f); });
  gc->HandleMiss(0, 4, "");
  EXPECT_FLOAT_EQ(bar->currentHealth, 11);
  GameObject* go = gc->TakeBoxObject(0, "");
  gc->HandleTouchSuccessNote(go->GetComponent<BoxBase>());
  EXPECT_FLOAT_EQ(bar->currentHealth, 12);
  ASSERT_FALSE(fractions.empty());
  EXPECT_FLOAT_EQ(fractions.back(), 12.0f / 30.0f);
  EXPECT_EQ(PreGameOvers(), 0);
}

TEST_F(HealthBarLinkTest, ZeroHealthThroughTheBarStartsTheGameOverOnce) {
  music.notes = {Note(1.0f, 0)};
  StartPlay();
  bar->Reset(nullptr);  // the level's reset, reaching the controller through its scoring link
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 30);
  EXPECT_FLOAT_EQ(bar->currentHealth, 15);
  gc->HandleMiss(0, 50, "");
  EXPECT_FLOAT_EQ(bar->currentHealth, 0);
  EXPECT_EQ(PreGameOvers(), 1);
  EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
  // Opponent damage goes to the bar directly: its death event alone ends the play.
  static_cast<CountingController*>(gc)->preGameOvers = 0;
  gc->gameState = GameState::PLAYING;
  bar->SetPlayerHealth(1);
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->enemyDamage = 5;
  gc->SetStageMap(map);
  GameObject* go = gc->TakeBoxObject(0, "");
  BoxBase* op = go->GetComponent<BoxBase>();
  op->isOpponent = true;
  gc->HandleTouchSuccessNote(op);
  EXPECT_EQ(PreGameOvers(), 1);
}

TEST_F(HealthBarLinkTest, ScoringWidgetsSeeTheControllerThroughItsLink) {
  IScoringPlayController* seen = ScoringPlay::ControllerAbove(*bar);
  ASSERT_NE(seen, nullptr);
  gc->healthTuning.maxHealth = 50;
  EXPECT_FLOAT_EQ(seen->maxHealth(), 50);
  EXPECT_EQ(seen->healthBar(), bar);
  EXPECT_EQ(seen->mapData(), nullptr);
  bar->Reset(nullptr);
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 50) << "the controller's maximum wins over the defaults";
  // A map's characters with their own bar colour tint the bar's parts.
  MapData* map = Create("Map")->AddComponent<MapData>();
  Character* hero = Create("Hero")->AddComponent<Character>();
  hero->isCustomHealthBarColor = true;
  hero->healthBarColor = Color(1, 0, 0, 1);
  map->myPlayer = hero;
  gc->SetStageMap(map);
  bar->myHealthImage = Create("Mine")->AddComponent<Image>();
  bar->opHealthImage = Create("Theirs")->AddComponent<Image>();
  bar->UpdateBar(false);
  EXPECT_EQ(bar->myHealthImage->color, Color(1, 0, 0, 1));
  EXPECT_EQ(bar->opHealthImage->color, Color::white());
  // Unlinking leaves the widget alone.
  gc->LinkHealthBar(nullptr);
  EXPECT_EQ(gc->Health().healthBar, nullptr);
  EXPECT_EQ(seen->healthBar(), nullptr);
  bar->Decrease(100);
  EXPECT_EQ(PreGameOvers(), 0);
}

}  // namespace
}  // namespace game
