// The joystick mover and the lane mover: direction by the stick's larger
// axis, the speed by frame time, the corners' clamp; lane and target moves by
// axis, a new move stopping the last.
#include <gtest/gtest.h>

#include "core/play/controller/GameController.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "modes/landscape/MoveToLane.h"
#include "modes/landscape/PlayerMoveController.h"

namespace game {
namespace {

// Wires a mover to a stick, a target and two corner marks, so a test needs only set the stick and
// run frames. The lane tests use just the frame step from here and build their own slider and
// play.
class LandscapeMoversTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Movement scales with frame time, so the step is fixed: the distances expected per frame
    // below hold only for this value.
    SetFrameStep(1.0f / 60);
    stick = Create("Stick")->AddComponent<VirtualJoystick>();
    GameObject* go = Create("Mover");
    mover = go->AddComponent<PlayerMoveController>();
    mover->inputControl = stick;
    target = Create("Target")->transform();
    mover->target = target;
    Transform* low = Create("Low")->transform();
    low->set_position(Vector3(-20, -20, 0));
    Transform* high = Create("High")->transform();
    high->set_position(Vector3(20, 20, 0));
    mover->boundaryTransform1 = low;
    mover->boundaryTransform2 = high;
  }
  VirtualJoystick* stick = nullptr;
  PlayerMoveController* mover = nullptr;
  Transform* target = nullptr;
};

TEST_F(LandscapeMoversTest, TheStickMovesByItsLargerAxisAtFiveUnitsASixtiethInsideTheCorners) {
  struct Row {
    float h, v;
    Vector3 direction;
  };
  // Both axes are divided by the larger absolute one, which keeps the signs: 0.2, 0.1 over 0.2
  // gives 1, 0.5, and 0.1, -0.4 over 0.4 gives 0.25, -1. A centred stick must give zero, not a
  // division by zero.
  const Row rows[] = {{0, 0, {0, 0, 0}},
                      {0.2f, 0.1f, {1, 0.5f, 0}},
                      {-0.5f, 0.5f, {-1, 1, 0}},
                      {0.1f, -0.4f, {0.25f, -1, 0}},
                      {1, 0, {1, 0, 0}}};
  for (const Row& r : rows) {
    stick->Set(r.h, r.v);
    const Vector3 d = mover->GetMoveDirection();
    EXPECT_FLOAT_EQ(d.x, r.direction.x) << r.h << "," << r.v;
    EXPECT_FLOAT_EQ(d.y, r.direction.y) << r.h << "," << r.v;
  }
  // z starts off zero so the check after the frame can tell a kept z from a cleared one.
  target->set_position(Vector3(0, 0, 3));
  stick->Set(0.2f, 0.1f);
  RunFrame();
  EXPECT_NEAR(target->position().x, 5, 1e-4f);
  EXPECT_NEAR(target->position().y, 2.5f, 1e-4f);
  EXPECT_FLOAT_EQ(target->position().z, 3);
  // Half the frame time must halve the step: the direction's x is 1, so this frame adds 2.5 to the
  // 5 already covered.
  SetFrameStep(1.0f / 120);
  RunFrame();
  EXPECT_NEAR(target->position().x, 7.5f, 1e-4f) << "half the step at twice the frame rate";

  // Outside the corners: back on the border in the first frame, also at rest.
  stick->Set(0, 0);
  // Each axis is clamped by itself: x comes down from 30 to the high corner's 20, y comes up from
  // -25 to the low corner's -20.
  target->set_position(Vector3(30, -25, 0));
  RunFrame();
  EXPECT_FLOAT_EQ(target->position().x, 20);
  EXPECT_FLOAT_EQ(target->position().y, -20);
  // With canMove off the clamp is skipped too, so the target may stay at 30, outside the corners.
  mover->canMove = false;
  target->set_position(Vector3(30, 0, 0));
  RunFrame();
  EXPECT_FLOAT_EQ(target->position().x, 30) << "a stopped mover leaves the target alone";
}

TEST_F(LandscapeMoversTest, LaneMovesFollowTheChosenAxesAndANewMoveStopsTheLast) {
  GameObject* go = Create("Slider");
  go->transform()->set_position(Vector3(0, 1, 2));
  auto* slide = go->AddComponent<MoveToLane>();
  // Half a second is 30 frames at this step, so the runs of 40 below outlast a whole slide.
  slide->timeMove = 0.5f;
  slide->MoveToLaneX(1);  // no play running: nothing
  RunFrames(40);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0);

  GameObject* playObject = Create("Play");
  auto* play = playObject->AddComponent<GameController>();
  // The move above found no play. The slide has to look again on its next move, so a failed lookup
  // must not be remembered.
  engine::Dependencies::OfScene().Provide<GameController>(play);
  std::vector<Ref<Transform>> lanes;
  for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
    Transform* lane = Create("Lane", playObject->transform())->transform();
    // y and z differ from the slider's own 1 and 2, so an axis that follows by mistake shows up in
    // the checks.
    lane->set_position(Vector3(x, 10, 7));
    lanes.emplace_back(lane);
  }
  play->SetLaneAnchors(std::move(lanes));
  // Four lanes make 3 the last valid index. This call must do no harm, and the move after it must
  // still work.
  slide->MoveToLaneX(4);  // no such lane
  slide->MoveToLaneX(3);
  RunFrames(40);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 3);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 1) << "only x follows by default";
  EXPECT_FLOAT_EQ(go->transform()->position().z, 2);

  slide->MoveToLaneX(0);
  // Six frames are 0.1 s of a 0.5 s slide, so the move towards x -3 is still under way when the
  // next one begins.
  RunFrames(6);
  slide->timeMove = 0.1f;  // done before the first would be: only a stopped first move leaves it there
  slide->MoveToLaneX(2);
  RunFrames(40);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 1);

  Transform* mark = Create("Mark")->transform();
  mark->set_position(Vector3(-5, -6, -7));
  // Each component switches its axis on or off: x and y go to the mark, while z stays at 2 and
  // never takes the mark's -7.
  slide->isMoved = Vector3(1, 1, 0);
  slide->MoveToTarget(mark);
  RunFrames(40);
  EXPECT_FLOAT_EQ(go->transform()->position().x, -5);
  EXPECT_FLOAT_EQ(go->transform()->position().y, -6);
  EXPECT_FLOAT_EQ(go->transform()->position().z, 2);
}

// A slide keeps the play it found: moves in a steady tree walk nothing, and
// a play handed down nearer after a move gives the next move its lanes.
TEST_F(LandscapeMoversTest, ALaneMoveKeepsItsPlayUntilANearerOneIsHandedDown) {
  // Builds a play whose lane i stands at x0 + i. It is only returned, not provided, so the caller
  // chooses the level it is handed down from.
  auto playWithLanesAt = [&](float x0) {
    GameObject* playObject = Create("Play");
    auto* play = playObject->AddComponent<GameController>();
    std::vector<Ref<Transform>> lanes;
    for (int i = 0; i < 4; ++i) {
      Transform* lane = Create("Lane", playObject->transform())->transform();
      lane->set_position(Vector3(x0 + static_cast<float>(i), 0, 0));
      lanes.emplace_back(lane);
    }
    play->SetLaneAnchors(std::move(lanes));
    return play;
  };
  engine::Dependencies::OfScene().Provide<GameController>(playWithLanesAt(10));
  GameObject* go = Create("Slider");
  auto* slide = go->AddComponent<MoveToLane>();
  slide->MoveToLaneX(1);
  RunFrames(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 11);
  // Read after the first move, whose own lookup may walk the tree, so the comparison below covers
  // the second move alone.
  const uint64_t walks = engine::Dependencies::walks();
  slide->MoveToLaneX(2);
  RunFrames(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 12);
  EXPECT_EQ(engine::Dependencies::walks(), walks) << "a second move asks what the first found";

  // Handed down on the slider's own object, this play is nearer than the scene's. The same lane 2
  // now lies at -20 + 2 = -18 instead of 12, which shows that the kept play was replaced.
  engine::Dependencies::On(*go).Provide<GameController>(playWithLanesAt(-20));
  slide->MoveToLaneX(2);
  RunFrames(2);
  EXPECT_FLOAT_EQ(go->transform()->position().x, -18);
}

}  // namespace
}  // namespace game
