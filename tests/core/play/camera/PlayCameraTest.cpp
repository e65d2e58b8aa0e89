/*
 * Checks the play camera itself: zooms and pulses, focus on characters and objects, the opening
 * zoom, and the sideways pan that keeps a singer in view. Two movements need telling apart: focus
 * moves the background, so aiming at x puts the background at -x, while zooms change camera sizes
 * or scales and the pan shifts the map camera. Size targets are stored at once and reached by
 * tweens, so tests check the stored value first and the camera after Advance. The follow, focus
 * timer and pan steps are called by hand with their own time step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/notes/BoxBaseData.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/routines/Routines.h"
#include "tests/core/play/camera/PlayCameraFixture.h"

namespace game::testing {
namespace {

using engine::Ease;
using engine::Vector3;

TEST_F(PlayCameraTest, SetCameraZoomTweensTheMapCameraToBaseOverZoom) {
  // Zoom divides the base size, so zoom 2 stores 5 / 2 = 2.5 and the camera needs the half second
  // to reach it.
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
  // The stored value becomes 5 / -2 = -2.5, yet the camera stays at 2.5. No tween may be left
  // behind, as a negative size would turn the picture over.
  camera.SetCameraZoom(-2, 0.5f, Ease::Linear);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, -2.5f);
  camera.AddCameraZoom(0.1f, 0.2f, 0);
  Advance(0.5f);
  EXPECT_NEAR(mapCam->orthographicSize, 2.5f, 1e-4);
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(mapCam)));
}

TEST_F(PlayCameraTest, CameraPulseRestartsFromWhereItStandsAndReturnsToStoredSize) {
  // The first number is the share taken off the stored size: 5 * (1 - 0.2) = 4.
  camera.AddCameraZoom(0.2f, 0.4f, 0.2f);  // to 4, then back to 5
  Advance(0.2f);
  float midway = mapCam->orthographicSize;
  EXPECT_LT(midway, 5.0f);
  EXPECT_GT(midway, 4.0f);
  camera.AddCameraZoom(0.2f, 0.4f, 0.2f);  // the first zoom-in stops; its return never starts
  // The second pulse takes its full 0.4 seconds from the midway size. Had the first one's return
  // still been queued, it would have started meanwhile and pulled the camera away from 4.
  Advance(0.4f);
  EXPECT_NEAR(mapCam->orthographicSize, 4.0f, 1e-4);
  Advance(0.2f);
  EXPECT_NEAR(mapCam->orthographicSize, 5.0f, 1e-4);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, 5.0f);
}

TEST_F(PlayCameraTest, PulseReturnKeepsRunningBesideALaterPulse) {
  camera.AddCameraZoom(0.2f, 0.1f, 1.0f);
  // The zoom-in took 0.1 seconds, so the return is 0.2 seconds into its 1 second and is the tween
  // counted here.
  Advance(0.3f);  // zoomed in, now returning over a second
  int before = engine::Tweens::ActiveCount();
  camera.AddCameraZoom(0.2f, 0.1f, 1.0f);
  // One more tween means that the new zoom-in was added while the old return kept running. A count
  // that stayed the same would mean the return had been replaced.
  EXPECT_EQ(engine::Tweens::ActiveCount(), before + 1);
}

// Both the zoom and the object focus have a step that runs when their tween ends and uses the rig.
// The rig therefore has to take its tweens along when it is destroyed, at whichever stage they
// are.
TEST_F(PlayCameraTest, DestroyedRigLeavesNoCallbackBehind) {
  auto rig = std::make_unique<PlayCamera>(host);
  rig->mapCamera = mapCam;
  rig->background = backgroundObject;
  rig->mapCameraSize = 5;
  rig->AddCameraZoom(0.2f, 0.2f, 0.2f);
  rig->FocusObject(Create("Prop"));
  rig.reset();
  // Long enough for the 0.2 second zoom-in and the focus move to have ended, had they survived the
  // rig.
  Advance(0.6f);  // the end steps would reach the freed rig
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);

  // Gone while a pulse returns: the return goes with it.
  rig = std::make_unique<PlayCamera>(host);
  rig->mapCamera = mapCam;
  rig->mapCameraBaseSize = rig->mapCameraSize = 5;
  rig->AddCameraZoom(0.2f, 0.1f, 1.0f);
  Advance(0.3f);
  ASSERT_EQ(engine::Tweens::ActiveCount(), 1) << "returning";
  rig.reset();
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

// One row for SetMapZoom. The zoom is an offset from normal, so 0 leaves the map at its base scale
// times the setting.
struct MapZoomCase {
  float zoom, baseScale, setting, expected;
};

TEST_F(PlayCameraTest, MapZoomScalesTheMapRoot) {
  // For -3 the scale is 1 / |1 - 3| = 0.5, so going further below -1 shrinks the map more and
  // never flips it. At -1 itself the sum is 0 and the map vanishes.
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
    // The stored value is the plain sum, without base scale, setting or division: -3 leaves -2
    // here while the map stands at 0.5.
    EXPECT_FLOAT_EQ(camera.mapZoom, c.zoom + 1);
  }
}

TEST_F(PlayCameraTest, HudAndMainCameraZooms) {
  camera.SetCameraHudZoom54(1.2f, 0.2f, Ease::Linear);
  Advance(0.3f);
  EXPECT_NEAR(hud->transform()->localScale.x, 1.2f, 1e-4);

  // A HUD pulse is added to the stored zoom, 1.2 + 0.1 = 1.3, and then returns to 1.2. This
  // differs from the map camera's pulse, which takes a share of the size.
  camera.AddCameraHudZoom54(0.1f, 0.2f, 0.2f, Ease::Linear);
  Advance(0.2f);
  EXPECT_NEAR(hud->transform()->localScale.y, 1.3f, 1e-4);
  Advance(0.3f);
  EXPECT_NEAR(hud->transform()->localScale.y, 1.2f, 1e-4);

  // The main camera gets the size directly, 3 and not 5 / 3, and a size of 0 is ignored below.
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
  // The stored zoom must stay as well, or a later pulse would return to a value that the HUD never
  // had.
  EXPECT_FLOAT_EQ(camera.hudZoom, 1.2f);
}

// Turning the effects off must also keep the stored sizes as they were, or a later return would
// jump to a zoom that was never shown. Focus is part of following the song and still works.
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

// The expected value is the background's x, which is the aimed point with its sign turned.
struct AimCase {
  float heroX, opX;
  bool focusHero;
  float expectedBackgroundX;
};

// The aim is one unit from the singer, on the side where the other main stands. A hero at -3
// facing a rival at 3 is aimed at -2, so the background goes to 2.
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
    // The singers hang below the background but are placed by world position, so it has to be back
    // at zero before they are created. Otherwise the move of the last case would change where the
    // next aim lands.
    backgroundObject->transform()->set_position(Vector3::zero());
    Character* hero = Singer("hero", c.heroX);
    Character* op = Singer("op", c.opX);
    map->myPlayer = hero;
    map->opPlayer = op;
    camera.FocusCharacter(c.focusHero ? hero : op);
    Advance(0.6f);
    EXPECT_NEAR(backgroundObject->transform()->position().x, c.expectedBackgroundX, 1e-4);
    EXPECT_EQ(camera.focusedCharacter.get(), c.focusHero ? hero : op);
    // Singers of earlier cases exist until the test ends, so they are switched off to keep them
    // out of the next case.
    hero->gameObject()->SetActive(false);
    op->gameObject()->SetActive(false);
  }
}

TEST_F(PlayCameraTest, FocusAnchorLockAndNoneCentreTheStage) {
  Character* hero = Singer("hero", -3);
  auto* anchor = Create("Anchor", hero->transform());
  anchor->transform()->set_position(Vector3(-1, 2, 0));
  // An anchor replaces the aim beside the singer. The background goes to (1, -2), the anchor's
  // position turned round, where the side rule would have given x 2.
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

  // While locked, a request changes neither the stage nor the remembered character, and it is not
  // kept for later: after unlocking, the rival has to be asked for again.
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
  // Sets how long the object stays in focus, counted by the follow steps further down.
  camera.SetTimeCameraFocusObject(1.0f);
  camera.FocusObject(prop);
  // The stage first needs time to reach the object. Following starts only when isFocusObjectReady
  // reports that it has arrived.
  Advance(0.6f);
  ASSERT_TRUE(camera.isFocusObjectReady);
  EXPECT_NEAR(backgroundObject->transform()->position().x, -2, 1e-4);
  EXPECT_NEAR(backgroundObject->transform()->position().y, -1, 1e-4);

  // Character requests are ignored entirely while the object is focused.
  Character* hero = Singer("hero", -3);
  // An odd value is planted so that a reset would be noticed: the request has to return before it
  // touches the timer or the focused character.
  camera.timeSinceFocusChange = 0.7f;
  camera.FocusCharacter(hero);
  EXPECT_FLOAT_EQ(camera.timeSinceFocusChange, 0.7f);
  EXPECT_EQ(camera.focusedCharacter.get(), nullptr);

  // The prop walks right; the stage follows so it stays at the centre.
  prop->transform()->localPosition = Vector3(3, 1, 0);
  // The object has moved one unit right inside the map, so the background goes from -2 to -3 in
  // this single step and the object's world x is 0 again.
  camera.FollowFocusObject(0.1f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, -3, 1e-4);
  EXPECT_NEAR(prop->transform()->position().x, 0, 1e-4);

  // Together with the step above this makes 1.1 seconds, clearly past the focus time of 1. Ten
  // steps alone could land on either side of it through float rounding.
  for (int i = 0; i < 10; ++i) camera.FollowFocusObject(0.1f);
  EXPECT_FALSE(camera.isFocusObject);
  // The duration is put back to -1, so an old time cannot leak into the next object focus.
  EXPECT_FLOAT_EQ(camera.focusObjectDuration, -1);
  Advance(0.6f);
  EXPECT_NEAR(backgroundObject->transform()->position().x, 0, 1e-4);
  EXPECT_NEAR(backgroundObject->transform()->position().y, 0, 1e-4);
  // Characters can be focused again once the object is released.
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
  // The true marks an opponent's note, which sends the focus to the rival.
  FocusNote opNote{&data, true, "", ""};
  FocusNote heroNote{&data, false, "", ""};

  host.now = 10;
  camera.CheckFocusCharacterChange(opNote);
  EXPECT_EQ(camera.focusedCharacter.get(), op);
  EXPECT_TRUE(camera.isFocusOnOpponent);
  EXPECT_FLOAT_EQ(camera.lastFocusChangeTime, 10);

  // Only 0.8 seconds have gone by since the change at 10, less than the host's minimum of 1, so
  // the hero's note is passed over. At 11.2 it is 1.2 seconds and the focus moves.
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
  // The timer adds up its steps: 1.5 is below the limit of 2, and the next step brings it to 2.5.
  // The switch then sets it to zero, so the time above the limit is not carried over.
  camera.UpdateFocusTimer(1.5f);
  EXPECT_EQ(camera.focusedCharacter.get(), nullptr);
  camera.UpdateFocusTimer(1.0f);
  // With nobody in focus yet the first switch goes to the hero, and the next one to the rival.
  EXPECT_EQ(camera.focusedCharacter.get(), hero);
  EXPECT_FLOAT_EQ(camera.timeSinceFocusChange, 0);
  camera.UpdateFocusTimer(2.5f);
  EXPECT_EQ(camera.focusedCharacter.get(), op);
}

TEST_F(PlayCameraTest, OpeningZoomEasesFromOnePointFourOverOneHundredFiftyBeatsWorth) {
  // The length is 150 divided by the tempo, so 100 beats a minute give 1.5 seconds.
  host.tempo = 100;  // 1.5 seconds
  engine::Routines::StartDetached(camera.PlayStartZoom());
  RunFrame();
  EXPECT_TRUE(camera.isStartZoomDone);
  EXPECT_TRUE(camera.isFocusLocked);
  EXPECT_NEAR(camera.mapCameraSize, 5.0f, 1e-4);  // already heading back to zoom 1
  // The opening size is 5 / 1.4, about 3.57. The tolerance is wide because the way back has
  // already begun in this frame.
  EXPECT_NEAR(mapCam->orthographicSize, 5 / 1.4f, 0.2f);
  Advance(0.7f);
  EXPECT_TRUE(camera.isFocusLocked);
  float mid = mapCam->orthographicSize;
  EXPECT_GT(mid, 5 / 1.4f);
  EXPECT_LT(mid, 5.0f);
  // The time run is now about 1.8 seconds, past the 1.5 of the zoom, and the focus lock has to end
  // with it.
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

// A singer drawing a 0.64 x 1.28 picture (times widen) around x.
Character* Drawn(Character* c, float widen = 1) {
  // 64 by 128 pixels make 0.64 by 1.28 units at 100 pixels a unit. The pivot in the middle puts
  // 0.32 on either side of the singer's x.
  auto texture = std::make_shared<engine::Texture2D>(64, 128);
  c->spriteRenderer->sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 64, 128), engine::Vector2(0.5f, 0.5f));
  c->transform()->localScale = Vector3(widen, 1, 1);
  return c;
}

// The map camera at base size 5 on a 9:16 view: the fit frames x -2.8125..2.8125.
TEST_F(PlayCameraTest, AZoomInPansTheMapCameraJustEnoughToHoldTheFollowedSingerWhole) {
  // At size 4 the half width is 4 * 0.5625 = 2.25, less 0.09 is 2.16. A singer at -2 reaches
  // -2.32, so the pan is -0.16. At -2.7 the edge is -3.02 and would need -0.86, but the pan stops
  // at 2.8125 - 2.25 = 0.5625, where the view meets the side of the framed one. At size 5 or more
  // that limit leaves no room to pan.
  struct Case {
    const char* what;
    float size, singerX, widen, pan;
  };
  const Case cases[] = {
      // At size 4 the view is 2.25 either side and keeps 0.09 clear at its sides.
      {"left of the zoomed view", 4, -2.0f, 1, -0.16f},
      {"right of it", 4, 2.0f, 1, 0.16f},
      {"inside it", 4, 0.3f, 1, 0},
      {"past the framed view: as far as that view's side", 4, -2.7f, 1, -0.5625f},
      {"wider than the view: its middle", 4, 0.5f, 10, 0.5f},
      {"zoom 1: the framed view itself", 5, -2.7f, 1, 0},
      {"zoomed out", 6, -2.0f, 1, 0},
  };
  mapCam->set_aspect(0.5625f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mapCam->transform()->set_position(Vector3(0, 1, 0));
    mapCam->orthographicSize = c.size;
    // A new rig for every case, because the pan and the singer it belongs to are remembered
    // between calls, and a change of singer is eased instead of applied at once.
    PlayCamera rig{host};
    rig.mapCamera = mapCam;
    rig.mapCameraBaseSize = 5;
    Character* singer = Drawn(Singer("singer", c.singerX), c.widen);
    // Set directly and not through FocusCharacter, which would also move the background and with
    // it the singer.
    rig.focusedCharacter = singer;
    rig.KeepFollowedInView(0.1f);
    EXPECT_NEAR(rig.ZoomPan(), c.pan, 1e-4f);
    EXPECT_NEAR(mapCam->transform()->position().x, c.pan, 1e-4f);
    EXPECT_FLOAT_EQ(mapCam->transform()->position().y, 1) << "only sideways";
    singer->gameObject()->SetActive(false);
  }
}

TEST_F(PlayCameraTest, TheZoomPanEasesToANewSingerOverATurnAndLeavesAStageThatIsNotFollowingOne) {
  mapCam->set_aspect(0.5625f);
  mapCam->orthographicSize = 4;
  Character* left = Drawn(Singer("left", -2));
  Character* right = Drawn(Singer("right", 2));
  // Calls the pan step by hand and runs no frames, so the camera size stays 4 and only the pan
  // moves the camera.
  auto step = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.1f)); ++i) camera.KeepFollowedInView(0.1f);
    return mapCam->transform()->position().x;
  };
  camera.focusedCharacter = left;
  // The first singer ever followed gets the whole pan in one step, since there is no earlier
  // singer to ease from.
  EXPECT_NEAR(step(0.1f), -0.16f, 1e-4f);
  camera.focusedCharacter = right;
  const float first = step(0.1f);
  // A fifth into the turn it has not passed the middle.
  EXPECT_TRUE(first > -0.16f && first <= 1e-4f) << first;
  // With the step before, this completes a turn of half a second, from -0.16 to 0.16.
  EXPECT_NEAR(step(0.4f), 0.16f, 1e-4f);

  struct Hold {
    const char* what;
    std::function<void(bool)> set;
  };
  // Three states in which the stage is not following a singer. In each the pan eases out to 0, and
  // it comes back to 0.16 on release, which is also the start the next case relies on.
  const Hold holds[] = {
      {"a locked focus", [&](bool on) { camera.isFocusLocked = on; }},
      {"an object focus", [&](bool on) { camera.isFocusObject = on; }},
      {"a mode's own aim",
       [&](bool on) { camera.focusRule = on ? [](Character*) {} : std::function<void(Character*)>(); }},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.what);
    h.set(true);
    EXPECT_NEAR(step(0.5f), 0, 1e-4f);
    h.set(false);
    EXPECT_NEAR(step(0.5f), 0.16f, 1e-4f);
  }

  // A fit that moves the camera takes the pan off first; the pan is then
  // measured from the camera's new place.
  camera.DropZoomPan();
  EXPECT_FLOAT_EQ(mapCam->transform()->position().x, 0);
  mapCam->transform()->set_position(Vector3(0.5f, 0, 0));
  // From 0.5 the view less its margin reaches 0.5 + 2.16 = 2.66, and the singer's edge is at 2.32,
  // so no pan is added.
  EXPECT_NEAR(step(0.1f), 0.5f, 1e-4f) << "the singer stands whole from there";
}

}  // namespace
}  // namespace game::testing
