// The gun: aiming from a drag, its turn, and the shot effect's tweens.
#include "modes/shooting/GunController.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "base/settings/StoredSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/image/Sprite.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"

namespace game {
namespace {

class GunControllerTest : public engine::EngineTest {
 protected:
  GunController* gun = nullptr;
  Transform* sight = nullptr;
  Transform* body = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1080, 1920);
    GameObject* root = Create("Gun");
    body = Create("Body", root->transform())->transform();
    sight = Create("Sight", root->transform())->transform();
    gun = root->AddComponent<GunController>();
    gun->gunTrans = body;
    gun->gunSightTrans = sight;
    gun->gunShotEff = Create("Muzzle", body)->AddComponent<ParticleSystem>();
    RunFrame();  // its start: the current gun, at rest
  }
};

TEST_F(GunControllerTest, StartsAtRestAsTheCurrentGun) {
  EXPECT_EQ(GunController::ins.get(), gun);
  EXPECT_FLOAT_EQ(sight->localPosition.x, 0);
  EXPECT_EQ(body->localPosition, Vector3(0.5f, -1.15f, -8));
  EXPECT_FLOAT_EQ(gun->yaw(), -20);
  EXPECT_FLOAT_EQ(gun->pitch(), -13);
}

// A body 0.96 x 1.6 units at scale 1, 1.44 x 2.4 at its rest scale.
TEST_F(GunControllerTest, TheBodyStandsInItsRoomShrinkingOnlyWhereTheRoomIsSmaller) {
  body->gameObject()->AddComponent<SpriteRenderer>()->sprite =
      Sprite::Create(std::make_shared<Texture2D>(96, 160), Rect(0, 0, 96, 160), Vector2(0.5f, 0.5f));
  gun->gunRestPosition = Vector3(0, -4.1f, 0);
  gun->gunRestScale = 1.5f;
  EXPECT_NEAR(gun->RestSize().x, 1.44f, 1e-5);
  EXPECT_NEAR(gun->RestSize().y, 2.4f, 1e-5);
  struct Case {
    const char* what;
    float rootY;
    Rect room;
    float x, y, scale;
  };
  const Case cases[] = {
      {"room enough: at rest", 0, Rect(-4, -7.4f, 8, 4.6f), 0, -4.1f, 1.5f},
      {"a short room: smaller, filling it", 0, Rect(-4, -3.38f, 8, 1.88f), 0, -2.44f, 1.175f},
      {"beside: full size again, at the room's near side", 0, Rect(3, -3.5f, 3, 3), 3.72f, -2.3f, 1.5f},
      {"a room below the rest place: down into it", 0, Rect(-4, -9, 8, 4), 0, -6.2f, 1.5f},
      {"a narrow room: smaller to its width", 0, Rect(-0.36f, -9, 0.72f, 8), 0, -4.1f, 0.75f},
      {"under a raised root: the room in world units", 1, Rect(-4, -3.38f, 8, 1.88f), 0, -3.44f, 1.175f},
  };
  for (const Case& c : cases) {
    gun->transform()->set_position(Vector3(0, c.rootY, 0));
    gun->StandIn(c.room);
    EXPECT_NEAR(body->localPosition.x, c.x, 1e-4) << c.what;
    EXPECT_NEAR(body->localPosition.y, c.y, 1e-4) << c.what;
    EXPECT_NEAR(body->localScale.x, c.scale, 1e-4) << c.what;
    EXPECT_NEAR(body->localScale.y, c.scale, 1e-4) << c.what;
  }
}

TEST_F(GunControllerTest, AimByMovesTheSightAndTurnsTheBodyWithinTheLimits) {
  struct Case {
    float min, max, startX, dx;
    float x, yaw;
  };
  const Case cases[] = {
      {-3, 3, 0, 270, 3, 23},       // a quarter screen of drag from the middle: the right limit
      {-3, 3, 0, 540, 3, 23},       // further stays there
      {-3, 3, 0, -270, -3, -63},    // the left limit
      {-3, 3, 0, 135, 1.5f, 1.5f},  // halfway: yaw -20 + 1.5 * 86 / 6
      {-2.5f, 2.5f, 0, -270, -2.5f, -63},
      {-2.5f, 2.5f, 0, 0, 0, -20},
      {-2.5f, 2.5f, 0, 270, 2.5f, 23},
      {-3, 3, 2, -90, 1, -5.6666665f},  // from where the drag began, not from 0
  };
  for (const Case& c : cases) {
    gun->SetGunPosXConfig(c.min, c.max);
    gun->sightStartX = c.startX;
    gun->AimBy(c.dx);
    EXPECT_NEAR(sight->localPosition.x, c.x, 1e-4) << c.dx;
    EXPECT_NEAR(gun->yaw(), c.yaw, 1e-4) << c.dx;
    EXPECT_FLOAT_EQ(sight->localPosition.z, 0);
  }
}

TEST_F(GunControllerTest, AimAtDragsTheSightOverAWorldXUnderAMovedGun) {
  // The gun's root off the origin: the sight's local x is the world x less the root's.
  sight->parent()->set_position(Vector3(1, 0, 0));
  gun->SetGunPosXConfig(-3, 3);
  struct Case {
    float worldX, x, yaw;
  };
  const Case cases[] = {
      {2.5f, 1.5f, 1.5f},  // yaw -20 + 1.5 * 86 / 6
      {1, 0, -20},
      {-9, -3, -63},  // held at the left limit
      {5, 3, 23},     // and at the right one
  };
  for (const Case& c : cases) {
    gun->AimAt(c.worldX);
    EXPECT_NEAR(sight->localPosition.x, c.x, 1e-4) << c.worldX;
    EXPECT_NEAR(gun->yaw(), c.yaw, 1e-4) << c.worldX;
  }
}

TEST_F(GunControllerTest, ATouchAimsFromWhereItBeganAndItsFirstFrameDoesNotMove) {
  Input::set_touchSupported(true);
  gun->SetGunPosXConfig(-3, 3);
  Input::Inject(InputEvent::TouchDown(0, Vector2(500, 300)));
  RunFrame();
  EXPECT_FLOAT_EQ(sight->localPosition.x, 0);
  Input::Inject(InputEvent::TouchMove(0, Vector2(770, 300)));
  RunFrame();
  EXPECT_FLOAT_EQ(sight->localPosition.x, 3);
  // Past the limit and back: it leaves the limit only where the drag re-enters the range.
  Input::Inject(InputEvent::TouchMove(0, Vector2(1000, 300)));
  RunFrame();
  Input::Inject(InputEvent::TouchMove(0, Vector2(680, 300)));
  RunFrame();
  EXPECT_FLOAT_EQ(sight->localPosition.x, 2);
  Input::Inject(InputEvent::TouchUp(0, Vector2(680, 300)));
  RunFrame();
  Input::set_touchSupported(false);
}

TEST_F(GunControllerTest, StopShotEffLoopKeepsTheYawAndLeavesTheSightsMoveAlone) {
  gun->SetGunPosXConfig(-3, 3);
  gun->AimBy(270);
  // The play moves the sight to the tap line with a tween tagged with the sight.
  Tweens::MoveY(sight, -2.2f, 0.5f)->SetId(TweenId(sight));
  gun->PlayShotEffLoop();
  RunFrames(3);
  gun->StopShotEffLoop();
  EXPECT_FALSE(Tweens::IsTweening(gun->ShotTweenId()));
  EXPECT_EQ(sight->localScale, Vector3::one());
  EXPECT_FLOAT_EQ(gun->yaw(), 23);
  EXPECT_FLOAT_EQ(gun->pitch(), -13);
  EXPECT_TRUE(Tweens::IsTweening(TweenId(sight)));
  RunFrames(60);
  EXPECT_NEAR(sight->position().y, -2.2f, 1e-4);
}

TEST_F(GunControllerTest, ASingleShotPulsesOnceAndALoopRestartsItsBurstEachCycle) {
  gun->PlayShotEff();
  RunFrames(3);
  EXPECT_GT(sight->localScale.x, 1.0f);
  RunFrames(30);
  EXPECT_FALSE(Tweens::IsTweening(gun->ShotTweenId()));
  EXPECT_EQ(sight->localScale, Vector3::one());
  const size_t single = gun->gunShotEff->calls().size();
  gun->PlayShotEffLoop();
  RunFrames(40);  // several 0.15 s cycles
  EXPECT_TRUE(Tweens::IsTweening(gun->ShotTweenId()));
  EXPECT_GE(gun->gunShotEff->calls().size(), single + 5);  // the start and each cycle's stop and replay
  // A single shot during the loop ends it.
  gun->PlayShotEff();
  RunFrames(30);
  EXPECT_FALSE(Tweens::IsTweening(gun->ShotTweenId()));
}

// A shot is heard at the game's volume, as the play's song: nothing with the
// volume at nothing.
TEST_F(GunControllerTest, AShotSoundsAtTheGameVolume) {
  auto clip = AudioClip::Create("shot", 4800, 1, 48000);
  auto* sound = gun->gameObject()->AddComponent<AudioSource>();
  sound->set_clip(clip.get());
  gun->audioSource = sound;
  for (const auto& [level, heard] : {std::tuple{0, 0.0f}, {3, 0.3f}, {10, 1.0f}}) {
    SCOPED_TRACE("volume level " + std::to_string(level));
    StoredSettings::SetVolumeLevel(level);
    uint64_t mark = 0;
    (void)AudioSource::StartedSince(mark);
    gun->PlayShotEff();
    const auto started = AudioSource::StartedSince(mark);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, "shot");
    EXPECT_NEAR(started[0].volume, heard, 1e-6);
    RunFrames(30);
  }
}

}  // namespace
}  // namespace game
