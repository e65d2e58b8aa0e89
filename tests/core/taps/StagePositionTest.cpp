/*
 * Checks three ways of placing objects on a stage: pinning to the map camera's edges, following a
 * target at a distance, and putting a world object under an interface element. Expected edges are
 * computed from the live screen size through the same camera, so the tests do not depend on one
 * resolution. The pinning and interface tests call the update methods directly, while the follower
 * moves only as frames are run.
 */
#include <gtest/gtest.h>

#include "core/taps/CameraFollow.h"
#include "core/taps/UIToWorld.h"
#include "core/taps/WorldObjectPositionController.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::Vector3;

class StagePositionTest : public engine::EngineTest {
 protected:
  engine::Camera* MapCamera() {
    // The controllers are never handed a camera here; the object's name is what links the two.
    auto* go = Create(WorldObjectPositionController::MAP_CAMERA_NAME);
    go->transform()->set_position(Vector3(0, 0, -10));
    return go->AddComponent<engine::Camera>();
  }
  WorldObjectPositionController* Pinned(AnchorPosition anchor, Vector3 start, Vector3 offset = {}) {
    auto* go = Create("Pinned");
    // The start position is set before the component is added, because the controller keeps it for
    // the axes its anchor does not pin.
    go->transform()->set_position(start);
    auto* p = go->AddComponent<WorldObjectPositionController>();
    p->anchor = anchor;
    p->SetOffsetPosition(offset);
    return p;
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
};

TEST_F(StagePositionTest, AnchorsPinToTheMapCameraEdges) {
  engine::Camera* cam = MapCamera();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const Vector3 topRight = cam->ScreenToWorldPoint(Vector3(w, h, 0));
  const Vector3 bottomLeft = cam->ScreenToWorldPoint(Vector3(0, 0, 0));
  const Vector3 start(0.5f, 0.25f, 2);

  // The offset is subtracted from the pinned edges, so (1, 1) moves the corner inwards; z stays at
  // the start's 2.
  auto* corner = Pinned(AnchorPosition::TOP_RIGHT, start, Vector3(1, 1, 0));
  corner->OnUpdatePosition();
  ExpectNear(corner->transform()->position(), Vector3(topRight.x - 1, topRight.y - 1, 2));

  // Only y is pinned. The offset is subtracted here too, so 0.5 ends below the bottom edge, while
  // its x of 5 and z of 9 are ignored.
  auto* bottom = Pinned(AnchorPosition::BOTTOM_CENTER, start, Vector3(5, 0.5f, 9));
  bottom->OnUpdatePosition();
  ExpectNear(bottom->transform()->position(), Vector3(0.5f, bottomLeft.y - 0.5f, 2));

  auto* left = Pinned(AnchorPosition::MIDDLE_LEFT, start);
  left->OnUpdatePosition();
  ExpectNear(left->transform()->position(), Vector3(bottomLeft.x, 0.25f, 2));

  // With both axes centred nothing is pinned, so even a non-zero offset leaves the start position
  // exactly as it was.
  auto* middle = Pinned(AnchorPosition::MIDDLE_CENTER, start, Vector3(1, 1, 0));
  middle->OnUpdatePosition();
  EXPECT_EQ(middle->transform()->position(), start);

  // The start position is taken once: a later move does not change the kept axes.
  bottom->transform()->set_position(Vector3(7, 7, 7));
  bottom->OnUpdatePosition();
  ExpectNear(bottom->transform()->position(), Vector3(0.5f, bottomLeft.y - 0.5f, 2));
}

TEST_F(StagePositionTest, NoMapCameraLeavesTheObjectWhereItIs) {
  auto* p = Pinned(AnchorPosition::TOP_LEFT, Vector3(1, 2, 3));
  p->OnUpdatePosition();
  EXPECT_EQ(p->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(StagePositionTest, FollowerSettlesAtItsStartingDistance) {
  auto* target = Create("Target");
  target->transform()->set_position(Vector3(0, 0, 0));
  auto* follower = Create("Follower");
  follower->transform()->set_position(Vector3(0, 0, -10));
  // The object stays inactive until its target is assigned, so the component wakes with the target
  // in place and measures the distance (0, 0, -10) from the positions set above.
  follower->SetActive(false);
  auto* follow = follower->AddComponent<CameraFollow>();
  follow->target = target->transform();
  follower->SetActive(true);

  // The resting place is the target plus the starting distance: (4, 2, 0) + (0, 0, -10) = (4, 2,
  // -10). One frame must cover only part of the way.
  target->transform()->set_position(Vector3(4, 2, 0));
  RunFrame();
  Vector3 midway = follower->transform()->position();
  EXPECT_GT(midway.x, 0);
  EXPECT_LT(midway.x, 4);  // smoothed, not snapped
  RunSeconds(5);
  ExpectNear(follower->transform()->position(), Vector3(4, 2, -10));

  // Without a target nothing moves.
  auto* lone = Create("Lone");
  lone->transform()->set_position(Vector3(1, 1, 1));
  lone->AddComponent<CameraFollow>();
  RunFrames(3);
  EXPECT_EQ(lone->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(StagePositionTest, InterfaceElementPlacesTheWorldObject) {
  auto* worldCamObject = Create("WorldCamera");
  worldCamObject->transform()->set_position(Vector3(0, 0, -10));
  auto* worldCam = worldCamObject->AddComponent<engine::Camera>();
  auto* canvas = engine::GameObject::CreateUI("Element");
  auto* element = static_cast<engine::RectTransform*>(canvas->transform());
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // Without a camera on the canvas, positions are screen pixels, so half the width and height is
  // the centre.
  element->set_position(Vector3(w / 2, h / 2, 0));  // screen centre, drawn without a camera
  auto* prop = Create("Prop");
  auto* helper = Create("Helper")->AddComponent<UIToWorld>();
  helper->uiElement = element;
  helper->targetCamera = worldCam;

  engine::LogCapture log;
  helper->UpdatePosition();  // no world object: nothing, no line
  EXPECT_FALSE(log.Contains("World position: "));

  helper->worldObject = prop;
  helper->UpdatePosition();
  // The screen centre lies on the camera's axis. The camera stands at z -10 and the wanted z is 0,
  // so the plane distance is 10 and the prop lands on the origin.
  ExpectNear(prop->transform()->position(), Vector3(0, 0, 0));
  EXPECT_TRUE(log.Contains("World position: (0.00, 0.00, 0.00) desiredZPosition: 0 planeDistance: 10"));
}

}  // namespace
}  // namespace game
