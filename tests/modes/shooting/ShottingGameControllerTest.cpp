// The shooting play on the headless play field: hit zones, fire while the
// finger is down, long notes held under the sight, coins and the gun made
// for the chosen id.
#include "modes/shooting/ShottingGameController.h"

#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "engine/tweens/Tweens.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/GunsConfig.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

class ShottingGameControllerTest : public PlayFixture {
 protected:
  ShottingGameController* shooting = nullptr;
  GunController* gun = nullptr;

  GameController* MakeController(GameObject* root) override {
    shooting = root->AddComponent<ShottingGameController>();
    shooting->gunContainerTrans = Create("Guns", root->transform())->transform();
    return shooting;
  }

  // A gun whose sight stands on the tap line over lane `lane`, moved by `offset`.
  void AimAtLane(int lane, float offset = 0) {
    GameObject* go = Create("Gun", shooting->gunContainerTrans.get());
    gun = go->AddComponent<GunController>();
    gun->gunTrans = Create("Body", go->transform())->transform();
    gun->gunSightTrans = Create("Sight", go->transform())->transform();
    gun->gunShotEff = Create("Muzzle", go->transform())->AddComponent<ParticleSystem>();
    gun->sightRestX = LanePoint(lane).x + offset;
    gun->gunSightTrans->localPosition.y = kPerfectY;
    shooting->currentGun = gun;
  }
  void Hold(double from, double to) {
    Input::timeline().Add(from, InputEvent::TouchDown(0, Vector2(300, 100)));
    Input::timeline().Add(to, InputEvent::TouchUp(0, Vector2(300, 100)));
  }
  int Shots() const {
    int n = 0;
    for (const auto& call : gun->gunShotEff->calls()) n += call.method == "Play";
    return n;
  }
};

BoxBase& NoteAt(GameObject* holder, Vector3 at, float height = 0) {
  auto* box = holder->AddComponent<BoxBase>();
  box->boxPosition = at;
  box->sizeY = height;
  return *box;
}

TEST_F(ShottingGameControllerTest, HitZonesCountTheirBounds) {
  GameObject* holder = Create("Note");
  const Vector3 note(1, 0, 0);
  struct Case {
    Vector3 sight;
    float height;
    bool strict;
    float margin;
    bool lenient;
  };
  const Case cases[] = {
      {{0.21f, 0, 0}, 0, true, 0, true},        // 0.79 to the left
      {{1.79f, 0, 0}, 0, true, 0, true},        // 0.79 to the right
      {{1.7901f, 0, 0}, 0, false, 0, false},    // just past the strict zone
      {{1.7901f, 0, 0}, 0, false, 0.3f, true},  // inside the lenient one
      {{1, -0.8f, 0}, 0, true, 0.3f, false},    // half a note size below
      {{1, -0.81f, 0}, 0, false, 0.3f, false},
      {{1, 0.8f, 0}, 0.5f, true, 0.3f, false},  // a short note still counts up to 0.8
      {{1, 2, 0}, 2, true, 0.3f, true},         // a 2-unit note to its top
      {{1, 2.01f, 0}, 2, false, 0.3f, false},
      {{1, -0.3f, 0}, 0, true, 0.3f, true},  // the lenient zone's own bottom
      {{2.79f, 0, 0}, 0, false, 1, true},    // the widest lenient margin
  };
  for (const Case& c : cases) {
    BoxBase& box = NoteAt(holder, note, c.height);
    EXPECT_EQ(ShottingGameController::InStrictZone(c.sight, box), c.strict) << c.sight.x << "," << c.sight.y;
    EXPECT_EQ(ShottingGameController::InLenientZone(c.sight, box, c.margin), c.lenient)
        << c.sight.x << "," << c.sight.y;
    Object::DestroyImmediate(&box);
  }
}

TEST_F(ShottingGameControllerTest, TheLenientMarginFollowsTheNoteSpeed) {
  const float reference = GameConfig::DEFAULT_BOX_SPEED;
  const std::pair<float, float> cases[] = {{reference, 0.3f}, {0, 0}, {reference * 3.34f, 1}, {reference * 10, 1}};
  for (auto [speed, margin] : cases) {
    shooting->speed.boxSpeed = speed;
    EXPECT_NEAR(shooting->LenientMargin(), margin, 1e-3) << speed;
  }
}

TEST_F(ShottingGameControllerTest, AWonSongsDefaultCoinsGoByDifficulty) {
  const std::pair<Difficulty, int> cases[] = {
      {Difficulty::easy, 3}, {Difficulty::normal, 5}, {Difficulty::hard, 10}, {Difficulty::hell, 15}};
  for (auto [difficulty, coins] : cases) EXPECT_EQ(shooting->GetDefaultCoinBonus(difficulty), coins);
}

TEST_F(ShottingGameControllerTest, HoldingTheFingerShootsTheNotesUnderTheSightOnly) {
  AimAtLane(1);
  music.notes = {Note(1.0f, 1), Note(1.5f, 2), Note(2.0f, 1)};
  StartPlay();
  RunFrame();
  ASSERT_EQ(GunController::ins.get(), gun);
  Hold(HitTime(0.5f), HitTime(2.5f));
  RunTo(HitTime(2.0f, 1.5f));
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount, 2);
  EXPECT_EQ(gc->tally.missCount, 1);  // lane 2's note passed beside the sight
  EXPECT_EQ(Shots(), 2);
}

struct SightOffset {
  float offset;
  int hits;
};

class ShootingSightOffsetTest : public ShottingGameControllerTest, public ::testing::WithParamInterface<SightOffset> {};

// Beside the note by up to 0.79 (the strict zone), or by the lenient margin
// more (0.3 at the reference speed), the held fire hits it; further, never.
TEST_P(ShootingSightOffsetTest, FireHitsANoteWithinTheZonesOnly) {
  AimAtLane(1, GetParam().offset);
  music.notes = {Note(1.0f, 1)};
  StartPlay();
  RunFrame();
  Hold(HitTime(0.5f), HitTime(1.8f));
  RunTo(HitTime(1.0f, 1.5f));
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount, GetParam().hits);
  EXPECT_EQ(gc->tally.missCount, 1 - GetParam().hits);
  EXPECT_EQ(Shots(), GetParam().hits);
}
INSTANTIATE_TEST_SUITE_P(Offsets, ShootingSightOffsetTest,
                         ::testing::Values(SightOffset{0, 1}, SightOffset{0.79f, 1}, SightOffset{-0.79f, 1},
                                           SightOffset{1.05f, 1}, SightOffset{-1.05f, 1}, SightOffset{1.2f, 0},
                                           SightOffset{-1.5f, 0}));

TEST_F(ShottingGameControllerTest, ALongNoteIsHeldUnderTheSightAndLiftingTheFingerStopsTheLoop) {
  AimAtLane(2);
  music.notes = {Note(1.0f, 2, true, 1.5f)};
  StartPlay();
  RunFrame();
  Hold(HitTime(0.8f), HitTime(2.0f));
  RunTo(HitTime(1.8f));
  BoxBase* held = nullptr;
  gc->ForEachLiveBox([&](BoxBase* b) { held = b; });
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->isTouched);
  EXPECT_FALSE(held->IsTouchEnd());
  EXPECT_TRUE(engine::Tweens::IsTweening(gun->ShotTweenId()));  // the looping shot
  RunTo(HitTime(2.1f));
  EXPECT_TRUE(held->IsTouchEnd());
  EXPECT_FALSE(engine::Tweens::IsTweening(gun->ShotTweenId()));
}

TEST_F(ShottingGameControllerTest, LeavingThePlayGoesToTheModeSelectionAndForgetsTheEvent) {
  RunFrame();  // the start step: the level's mode is this one's
  EXPECT_EQ(level->gameMode, GameMode::FreePlayShottingGame);
  level->eventId = "spring-fest";
  gc->GoToHome();
  RunFrames(40);
  EXPECT_EQ(outcome.scenes, std::vector<std::string>{SceneController::SCENE_MODE_SELECT});
  EXPECT_EQ(level->EventIdText(), "");
  // The tap line stays where this mode puts it, whatever the player's setting.
  EXPECT_FLOAT_EQ(shooting->CalculateTapAreaPositionY(), GameConfig::SHOTTING_GAME_LINE_POS_Y);
  EXPECT_TRUE(shooting->IsHasNoteDownToUp());
}

TEST_F(ShottingGameControllerTest, NoGunNoShot) {
  music.notes = {Note(1.0f, 1)};
  StartPlay();
  Hold(HitTime(0.5f), HitTime(1.5f));
  RunTo(HitTime(1.0f, 1.5f));
  EXPECT_EQ(gc->tally.perfectCount + gc->tally.goodCount + gc->tally.coolCount + gc->tally.badCount, 0);
  EXPECT_EQ(gc->tally.missCount, 1);
}

TEST_F(ShottingGameControllerTest, ThePlayMakesTheChosenGunOrTheDefaultForAnIdTheListLacks) {
  GunEntry one{"gun-1", "One", "guns/a", "guns/b", "", 0, Color::white()};
  GunEntry two{"gun-2", "Two", "guns/a", "guns/b", "", 0, Color::white()};
  struct Case {
    std::vector<GunEntry> list;
    const char* chosen;
    const char* made;  // empty: none
  };
  const Case cases[] = {{{one, two}, "gun-2", "gun-2"},
                        {{one, two}, "gun-404", "gun-1"},
                        {{one, two}, "", "gun-1"},
                        {{two}, "gun-404", ""}};
  for (const Case& c : cases) {
    GunController* made = shooting->CreateGun(GunsConfig::FromEntries(c.list), c.chosen);
    EXPECT_EQ(made ? made->gunID : std::string(), c.made) << c.chosen;
    if (made) {
      EXPECT_EQ(made->transform()->parent(), shooting->gunContainerTrans.get());
      EXPECT_FLOAT_EQ(made->gunSightTrans->position().y, shooting->tapAreaPositionY * shooting->CameraSizeRatio());
      Object::DestroyImmediate(made->gameObject());
    }
  }
}

}  // namespace
}  // namespace game
