// The controller's damage rules through the scene's health bar widget.
#include <cmath>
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

// Counts each call before passing it on, so the real game over still runs and a test can tell one
// start from two.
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
  // The controller has to be a CountingController, because PreGameOvers and the second test cast
  // gc to it with static_cast, which checks nothing.
  GameController* MakeController(GameObject* root) override { return root->AddComponent<CountingController>(); }
  // The base SetUp goes first because the lines after it use gc. The bar is linked last, so each
  // test starts with a controller and a widget already joined.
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
  // At a ratio of 1 a hit adds one whole point: 15 - 4 for the miss is 11, and 11 + 1 for the hit
  // is 12. The last fraction sent to listeners is then 12 / 30 = 0.4.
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
  // The damage of 50 is far more than the 15 left, so the bar has to stop at 0 and not go to -35.
  gc->HandleMiss(0, 50, "");
  EXPECT_FLOAT_EQ(bar->currentHealth, 0);
  // Both the controller's own check and the bar's death event can notice the empty bar, yet the
  // game over must start once.
  EXPECT_EQ(PreGameOvers(), 1);
  EXPECT_EQ(gc->gameState, GameState::GAME_OVER);
  // Opponent damage goes to the bar directly: its death event alone ends the play.
  static_cast<CountingController*>(gc)->preGameOvers = 0;
  // The first half left the state at GAME_OVER, so play is put back to PLAYING and the count to
  // zero before the second death is tried.
  gc->gameState = GameState::PLAYING;
  bar->SetPlayerHealth(1);
  MapData* map = Create("Map")->AddComponent<MapData>();
  // Damage of 5 against 1 health empties the bar in a single opponent note.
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
  // The tuning changes after the interface was fetched, so the 50 shows that it reads the
  // controller's current value and not a copy.
  gc->healthTuning.maxHealth = 50;
  EXPECT_FLOAT_EQ(seen->maxHealth(), 50);
  EXPECT_EQ(seen->healthBar(), bar);
  EXPECT_EQ(seen->mapData(), nullptr);
  bar->Reset(nullptr);
  EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 50) << "the controller's maximum wins over the defaults";
  // A map's characters with their own bar colour tint the bar's parts.
  MapData* map = Create("Map")->AddComponent<MapData>();
  Character* hero = Create("Hero")->AddComponent<Character>();
  // Only the player's character gets a colour of its own. The map has no opponent set, so the
  // opponent's part must stay white.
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
  // A drop of 100 is more than the maximum of 50 and empties the bar. With the link gone, that
  // must no longer reach the controller.
  bar->Decrease(100);
  EXPECT_EQ(PreGameOvers(), 0);
}

// One character on both sides (Pal against Pal): the opponent's share takes
// the colour, the player's a darker shade of it, through the load's tint and
// every redraw alike, and not darker again each time; a dark colour is
// shaded lighter, and two characters of their own colours keep them.
TEST_F(HealthBarLinkTest, OneColourOnBothSidesShadesThePlayersShare) {
  bar->SetMaxHealth(30);
  bar->myHealthImage = Create("Mine")->AddComponent<Image>();
  bar->opHealthImage = Create("Theirs")->AddComponent<Image>();
  MapData* map = Create("Map")->AddComponent<MapData>();
  Character* hero = Create("Hero")->AddComponent<Character>();
  Character* rival = Create("Rival")->AddComponent<Character>();
  for (Character* c : {hero, rival}) c->isCustomHealthBarColor = true;
  map->myPlayer = hero;
  map->opPlayer = rival;
  gc->SetStageMap(map);
  // One row gives the colours of both characters and the colour expected on the player's part. The
  // opponent's part is expected in its own colour in each row.
  struct Case {
    const char* what;
    Color mine, theirs, drawnMine;
  };
  const Color gold(1, 0.784f, 0.188f, 1);
  const Color navy(0.1f, 0.1f, 0.3f, 1);
  // Gold mixed 45% towards black is about (0.55, 0.431, 0.103), and navy mixed halfway to white is
  // (0.55, 0.55, 0.65). The third pair differs by at most 0.05 in a channel and still counts as
  // one colour; the fourth differs by 0.53 in green and is left as it is.
  const Case cases[] = {
      {"a light colour on both sides", gold, gold, Color::Lerp(gold, Color::black(), 0.45f)},
      {"a dark colour on both sides", navy, navy, Color::Lerp(navy, Color::white(), 0.5f)},
      {"colours a shade apart", gold, Color(0.95f, 0.8f, 0.2f, 1), Color::Lerp(gold, Color::black(), 0.45f)},
      {"two colours", gold, Color(0.91f, 0.25f, 0.35f, 1), gold},
  };
  // Mixing leaves small rounding errors in the colour channels, hence the tolerance. Alpha is 1 at
  // both ends of the mix and can be compared exactly.
  auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && a.a == b.a;
  };
  // The rows share one bar, so each load must also replace the colours the row before it left
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->healthBarColor = c.mine;
    rival->healthBarColor = c.theirs;
    gc->LoadCustomCharacterHealthBar(hero, rival);
    EXPECT_TRUE(near(bar->myHealthImage->color, c.drawnMine));
    EXPECT_TRUE(near(bar->opHealthImage->color, c.theirs));
    // Two redraws would show shading that builds on its own result: gold's red would fall from
    // 0.55 to about 0.30.
    bar->UpdateBar(false);
    bar->UpdateBar(false);
    EXPECT_TRUE(near(bar->myHealthImage->color, c.drawnMine));
    EXPECT_TRUE(near(bar->opHealthImage->color, c.theirs));
  }
}

}  // namespace
}  // namespace game
