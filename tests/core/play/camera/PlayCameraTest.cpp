#include <gtest/gtest.h>

#include "core/notes/BoxBaseData.h"
#include "engine/routines/Routines.h"
#include "tests/core/play/camera/PlayCameraFixture.h"

namespace game::testing {
namespace {

using engine::Ease;
using engine::Vector3;

TEST_F(PlayCameraTest, SetCameraZoomTweensTheMapCameraToBaseOverZoom) {
  camera.SetCameraZoom(2, 0.5f, Ease::Linear);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, 2.5f);
  Advance(0.2f);
  EXPECT_NEAR(mapCam->orthographicSize, 4.0f, 1e-4);  // linear: 40 % of the way
  Advance(0.3f);
  EXPECT_NEAR(mapCam->orthographicSize, 2.5f, 1e-4);

  // A zero zoom is ignored; a negative one is stored but never tweened, and
  // a pulse from that negative size does nothing.
  camera.SetCameraZoom(0, 0.5f, Ease::Linear);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, 2.5f);
  camera.SetCameraZoom(-2, 0.5f, Ease::Linear);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, -2.5f);
  camera.AddCameraZoom(0.1f, 0.2f, 0);
  Advance(0.5f);
  EXPECT_NEAR(mapCam->orthographicSize, 2.5f, 1e-4);
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(mapCam)));
}

TEST_F(PlayCameraTest, CameraPulseRestartsFromWhereItStandsAndReturnsToStoredSize) {
  camera.AddCameraZoom(0.2f, 0.4f, 0.2f);  // to 4, then back to 5
  Advance(0.2f);
  float midway = mapCam->orthographicSize;
  EXPECT_LT(midway, 5.0f);
  EXPECT_GT(midway, 4.0f);
  camera.AddCameraZoom(0.2f, 0.4f, 0.2f);  // the first zoom-in stops; its return never starts
  Advance(0.4f);
  EXPECT_NEAR(mapCam->orthographicSize, 4.0f, 1e-4);
  Advance(0.2f);
  EXPECT_NEAR(mapCam->orthographicSize, 5.0f, 1e-4);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, 5.0f);
}

TEST_F(PlayCameraTest, PulseReturnKeepsRunningBesideALaterPulse) {
  camera.AddCameraZoom(0.2f, 0.1f, 1.0f);
  Advance(0.3f);  // zoomed in, now returning over a second
  int before = engine::Tweens::ActiveCount();
  camera.AddCameraZoom(0.2f, 0.1f, 1.0f);
  EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);
}

TEST_F(PlayCameraTest, DestroyedRigLeavesNoCallbackBehind) {
  auto rig = std::make_unique<PlayCamera>(host);
  rig->mapCamera = mapCam;
  rig->background = backgroundObject;
  rig->mapCameraSize = 5;
  rig->AddCameraZoom(0.2f, 0.2f, 0.2f);
  rig->FocusObject(Create("Prop"));
  rig.reset();
  Advance(0.6f);  // the end steps would reach the freed rig
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

struct MapZoomCase {
  float zoom, baseScale, setting, expected;
};

TEST_F(PlayCameraTest, MapZoomScalesTheMapRoot) {
  const MapZoomCase cases[] = {
      {-3, 1, 1, 0.5f},    // below -1 divides by |1 + zoom|
      {0.5f, 1, 1, 1.5f},  // from -1 upward scales by 1 + zoom
      {0, 2, 1.5f, 3},     // base scale and stored setting multiply
      {-1, 1, 1, 0},      {0.015f - 0.03f / 1.03f, 1, 1, 1 + 0.015f - 0.03f / 1.03f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    camera.mapBaseScale = c.baseScale;
    host.mapZoomSetting = c.setting;
    camera.SetMapZoom(c.zoom, 0.2f);
    Advance(0.3f);
    EXPECT_NEAR(mapObject->transform()->localScale.x, c.expected, 1e-4);
    EXPECT_NEAR(mapObject->transform()->localScale.z, c.expected, 1e-4);
    EXPECT_FLOAT_EQ(camera.mapZoom, c.zoom + 1);
  }
}

TEST_F(PlayCameraTest, HudAndMainCameraZooms) {
  camera.SetCameraHudZoom54(1.2f, 0.2f, Ease::Linear);
  Advance(0.3f);
  EXPECT_NEAR(hud->transform()->localScale.x, 1.2f, 1e-4);

  camera.AddCameraHudZoom54(0.1f, 0.2f, 0.2f, Ease::Linear);
  Advance(0.2f);
  EXPECT_NEAR(hud->transform()->localScale.y, 1.3f, 1e-4);
  Advance(0.3f);
  EXPECT_NEAR(hud->transform()->localScale.y, 1.2f, 1e-4);

  camera.SetMainCamZoom46(3, 0.2f);
  Advance(0.3f);
  EXPECT_NEAR(mainCam->orthographicSize, 3.0f, 1e-4);
  camera.SetMainCamZoom46(0, 0.2f);
  Advance(0.3f);
  EXPECT_NEAR(mainCam->orthographicSize, 3.0f, 1e-4);

  // Without a HUD container the HUD operations are silent.
  camera.hudContainer = nullptr;
  camera.SetCameraHudZoom54(2, 0.1f, Ease::Linear);
  camera.AddCameraHudZoom54(1, 0.1f, 0.1f, Ease::Linear);
  Advance(0.3f);
  EXPECT_NEAR(hud->transform()->localScale.x, 1.2f, 1e-4);
  EXPECT_FLOAT_EQ(camera.hudZoom, 1.2f);
}

TEST_F(PlayCameraTest, CameraEffectsOffStopsZoomsButNotFocus) {
  host.cameraEffects = false;
  camera.SetCameraZoom(2, 0.1f, Ease::Linear);
  camera.AddCameraZoom(0.5f, 0.1f, 0.1f);
  camera.SetMapZoom(1, 0.1f);
  camera.SetCameraHudZoom54(2, 0.1f, Ease::Linear);
  camera.AddCameraHudZoom54(1, 0.1f, 0.1f, Ease::Linear);
  camera.SetMainCamZoom46(2, 0.1f);
  Character* hero = Singer("hero", -3);
  camera.FocusCharacter(hero);
  Advance(0.6f);
  EXPECT_FLOAT_EQ(mapCam->orthographicSize, 5);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, 5);
  EXPECT_FLOAT_EQ(mainCam->orthographicSize, 5);
  EXPECT_FLOAT_EQ(mapObject->transform()->localScale.x, 1);
  EXPECT_FLOAT_EQ(hud->transform()->localScale.x, 1);
  EXPECT_NEAR(backgroundObject->transform()->position().x, 2.0f, 1e-4);  // aimed at hero's right side
}

struct AimCase {
  float heroX, opX;
  bool focusHero;
  float expectedBackgroundX;
};

TEST_F(PlayCameraTest, FocusAimsAtTheSideFacingTheOtherMain) {
  const AimCase cases[] = {
      {-3, 3, true, 2},    // hero left of the rival: its right side (-2)
      {4, 0, true, -3},    // hero right of the rival: its left side (3)
      {-3, 3, false, -2},  // rival right of the hero: its left side (2)
      {3, -3, false, 2},   // rival left of the hero: its right side (-2)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heroX);
    engine::Tweens::Reset();
    backgroundObject->transform()->set_position(Vector3::zero());
    Character* hero = Singer("hero", c.heroX);
    Character* op = Singer("op", c.opX);
    map->myPlayer = hero;
    map->opPlayer = op;
    camera.FocusCharacter(c.focusHero ? hero : op);
    Advance(0.6f);
    EXPECT_NEAR(backgroundObject->transform()->position().x, c.expectedBackgroundX, 1e-4);
    EXPECT_EQ(camera.focusedCharacter.get(), c.focusHero ? hero : op);
    hero->gameObject()->SetActive(false);
    op->gameObject()->SetActive(false);
  }
}

TEST_F(PlayCameraTest, FocusAnchorLockAndNoneCentreTheStage) {
  Character* hero = Singer("hero", -3);
  auto* anchor = Create("Anchor", hero->transform());
  anchor->transform()->set_position(Vector3(-1, 2, 0));
  hero->focusCameraTranform = anchor->transform();
  camera.FocusCharacter(hero);
  Advance(0.6f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, 1, 1e-4);
  EXPECT_NEAR(backgroundObject->transform()->position().y, -2, 1e-4);

  // None moves only x back to the centre and keeps the focused character.
  camera.FocusCharacter(nullptr);
  Advance(0.6f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, 0, 1e-4);
  EXPECT_NEAR(backgroundObject->transform()->position().y, -2, 1e-4);
  EXPECT_EQ(camera.focusedCharacter.get(), hero);

  camera.LockFocusCharacter();
  Character* op = Singer("op", 5);
  camera.FocusCharacter(op);
  Advance(0.6f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, 0, 1e-4);
  EXPECT_EQ(camera.focusedCharacter.get(), hero);
  camera.UnlockFocusCharacter();
  camera.FocusCharacter(op);
  EXPECT_EQ(camera.focusedCharacter.get(), op);
}

TEST_F(PlayCameraTest, ObjectFocusHoldsTheObjectInPlaceThenReturns) {
  auto* prop = Create("Prop", mapObject->transform());
  prop->transform()->localPosition = Vector3(2, 1, 0);
  camera.SetTimeCameraFocusObject(1.0f);
  camera.FocusObject(prop);
  Advance(0.6f);
  ASSERT_TRUE(camera.isFocusObjectReady);
  EXPECT_NEAR(backgroundObject->transform()->position().x, -2, 1e-4);
  EXPECT_NEAR(backgroundObject->transform()->position().y, -1, 1e-4);

  // Character requests are ignored entirely while the object is focused.
  Character* hero = Singer("hero", -3);
  camera.timeSinceFocusChange = 0.7f;
  camera.FocusCharacter(hero);
  EXPECT_FLOAT_EQ(camera.timeSinceFocusChange, 0.7f);
  EXPECT_EQ(camera.focusedCharacter.get(), nullptr);

  // The prop walks right; the stage follows so it stays at the centre.
  prop->transform()->localPosition = Vector3(3, 1, 0);
  camera.FollowFocusObject(0.1f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, -3, 1e-4);
  EXPECT_NEAR(prop->transform()->position().x, 0, 1e-4);

  for (int i = 0; i < 10; ++i) camera.FollowFocusObject(0.1f);
  EXPECT_FALSE(camera.isFocusObject);
  EXPECT_FLOAT_EQ(camera.focusObjectDuration, -1);
  Advance(0.6f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, 0, 1e-4);
  EXPECT_NEAR(backgroundObject->transform()->position().y, 0, 1e-4);
  camera.FocusCharacter(hero);
  EXPECT_EQ(camera.focusedCharacter.get(), hero);
}

TEST_F(PlayCameraTest, NoteDrivenFocusChangesAtMostOncePerInterval) {
  Character* hero = Singer("hero", -3, "hero");
  Character* op = Singer("op", 3, "rival");
  map->myPlayer = hero;
  map->myPlayers = {hero};
  map->opPlayer = op;
  map->opPlayers = {op};
  BoxBaseData data;
  FocusNote opNote{&data, true, "", ""};
  FocusNote heroNote{&data, false, "", ""};

  host.now = 10;
  camera.CheckFocusCharacterChange(opNote);
  EXPECT_EQ(camera.focusedCharacter.get(), op);
  EXPECT_TRUE(camera.isFocusOnOpponent);
  EXPECT_FLOAT_EQ(camera.lastFocusChangeTime, 10);

  host.now = 10.8f;  // within the minimum interval
  camera.CheckFocusCharacterChange(heroNote);
  EXPECT_EQ(camera.focusedCharacter.get(), op);

  host.now = 11.2f;
  camera.CheckFocusCharacterChange(heroNote);
  EXPECT_EQ(camera.focusedCharacter.get(), hero);
  EXPECT_FALSE(camera.isFocusOnOpponent);
}

TEST_F(PlayCameraTest, IdleTimerSwitchesBetweenTheMains) {
  Character* hero = Singer("hero", -3);
  Character* op = Singer("op", 3);
  map->myPlayer = hero;
  map->opPlayer = op;
  camera.timeChangeFocusCharacter = 2;
  camera.UpdateFocusTimer(1.5f);
  EXPECT_EQ(camera.focusedCharacter.get(), nullptr);
  camera.UpdateFocusTimer(1.0f);
  EXPECT_EQ(camera.focusedCharacter.get(), hero);
  EXPECT_FLOAT_EQ(camera.timeSinceFocusChange, 0);
  camera.UpdateFocusTimer(2.5f);
  EXPECT_EQ(camera.focusedCharacter.get(), op);
}

TEST_F(PlayCameraTest, OpeningZoomEasesFromOnePointFourOverOneHundredFiftyBeatsWorth) {
  host.tempo = 100;  // 1.5 seconds
  engine::Routines::StartDetached(camera.PlayStartZoom());
  RunFrame();
  EXPECT_TRUE(camera.isStartZoomDone);
  EXPECT_TRUE(camera.isFocusLocked);
  EXPECT_NEAR(camera.mapCameraSize, 5.0f, 1e-4);  // already heading back to zoom 1
  EXPECT_NEAR(mapCam->orthographicSize, 5 / 1.4f, 0.2f);
  Advance(0.7f);
  EXPECT_TRUE(camera.isFocusLocked);
  float mid = mapCam->orthographicSize;
  EXPECT_GT(mid, 5 / 1.4f);
  EXPECT_LT(mid, 5.0f);
  Advance(1.0f);
  EXPECT_NEAR(mapCam->orthographicSize, 5.0f, 1e-4);
  EXPECT_FALSE(camera.isFocusLocked);

  // A second start in the same scene skips it.
  mapCam->orthographicSize = 3;
  engine::Routines::StartDetached(camera.PlayStartZoom());
  Advance(0.5f);
  EXPECT_FLOAT_EQ(mapCam->orthographicSize, 3);
  EXPECT_FALSE(camera.isFocusLocked);
}

}  // namespace
}  // namespace game::testing
