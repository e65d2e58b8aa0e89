/*
 * Checks the camera's conversions between screen, viewport and world space, the choice of the main
 * camera and the plane raycast that picking relies on. The fixture fixes the screen at 720 x 1280,
 * an aspect of 0.5625, from which the expected coordinates are worked out. Most conversions are
 * checked in both directions.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(720, 1280);
  }
  void TearDown() override { EngineTest::TearDown(); }
  Camera* MakeCamera(const std::string& name, Vector3 at, const std::string& tag = "MainCamera") {
    auto* go = Create(name);
    go->tag = tag;
    go->transform()->set_position(at);
    return go->AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, OrthographicScreenWorldRoundTrip) {
  Camera* cam = MakeCamera("Main", {2, 3, -10});
  // Half the visible height: 10 units fill 1280 px, and the half width is 5 * 0.5625 = 2.8125.
  cam->orthographicSize = 5;
  EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
  const float halfW = 5 * 720.0f / 1280.0f;
  struct Case {
    Vector3 screen, world;
  };
  // Screen z is the distance in front of the camera, so 10 from z -10 lands on world z 0. In the
  // last case 540 px is three quarters across, 2 + halfW / 2, and 320 px a quarter up, 3 - 2.5 =
  // 0.5.
  const Case cases[] = {
      {{360, 640, 10}, {2, 3, 0}},
      {{0, 0, 10}, {2 - halfW, -2, 0}},
      {{720, 1280, 10}, {2 + halfW, 8, 0}},
      {{540, 320, 110}, {2 + halfW / 2, 0.5f, 100}},
  };
  for (const auto& c : cases) {
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
  }
  ExpectNear(cam->WorldToViewportPoint({2, 8, 0}), {0.5f, 1, 10});
  ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 10}), {2 + halfW, 3, 0});

  cam->set_aspect(2);  // a fixed aspect wins over the screen's
  // Half the width is now 5 * 2 = 10, which puts the right edge at 2 + 10.
  ExpectNear(cam->ScreenToWorldPoint({720, 640, 10}), {12, 3, 0});
}

TEST_F(CameraTest, RotatedAndPerspectiveCamerasRoundTrip) {
  Camera* cam = MakeCamera("Main", {1, 1, -5});
  cam->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
  Vector3 w = cam->ScreenToWorldPoint({100, 900, 5});
  ExpectNear(cam->WorldToScreenPoint(w), {100, 900, 5});
  cam->orthographic = false;
  w = cam->ScreenToWorldPoint({100, 900, 7});
  ExpectNear(cam->WorldToScreenPoint(w), {100, 900, 7});
  // The middle pixel looks straight ahead whatever the roll or projection, so the ray meets z 0 at
  // the camera's own x and y.
  Ray r = cam->ScreenPointToRay({360, 640, 0});
  Plane ground(Vector3(0, 0, -1), Vector3(0, 0, 0));
  float d;
  ASSERT_TRUE(ground.Raycast(r, d));
  ExpectNear(r.GetPoint(d), {1, 1, 0});
}

TEST_F(CameraTest, MainIsFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Ui", {0, 0, 0}, "Untagged");
  Camera* a = MakeCamera("A", {0, 0, 0});
  Camera* b = MakeCamera("B", {0, 0, 0});
  EXPECT_EQ(Camera::main(), a);
  a->set_enabled(false);
  EXPECT_EQ(Camera::main(), b);
  // An inactive object rules its camera out just as disabling the component does.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(PlaneTest, RaycastOnlyInFront) {
  Plane p(Vector3(0, 0, -1), Vector3(0, 0, 0));
  float d;
  EXPECT_TRUE(p.Raycast(Ray({0, 0, -3}, {0, 0, 1}), d));
  EXPECT_FLOAT_EQ(d, 3);
  EXPECT_FALSE(p.Raycast(Ray({0, 0, -3}, {0, 0, -1}), d));  // plane behind
  EXPECT_FALSE(p.Raycast(Ray({0, 0, -3}, {1, 0, 0}), d));   // parallel
}

}  // namespace
