// The touch input part on its own, over a host that finds the box of the
// lane a point is in: taps, slides, holds and releases of each frame, the
// fingers' lanes, and the areas where touches reach no note.
#include "core/play/controller/TouchInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/notes/box/BoxBase.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// One box per lane; a point's lane is its x rounded.
class LaneHost final : public ITouchInputHost {
 public:
  // The index is the lane: the fixture adds the boxes for lanes 0 to 3 in order, so boxes[2] is
  // the box of lane 2.
  std::vector<BoxBase*> boxes;
  std::string log;  // the steps taken, in order
  // Rounds halves away from zero, so 0.5 is lane 1 and 2.5 is lane 3. The tests keep their fingers
  // on whole numbers, clear of these edges.
  int GetLanePress(float x, int) override { return static_cast<int>(std::lround(x)); }
  // Matches by lane only: the point's height plays no part, and a release query finds the same
  // boxes as a press. With longOnly a plain box is passed over, so a finger resting on one logs no
  // hold.
  void FindBoxesAtTouch(Vector3 p, bool longOnly, bool releaseQuery, std::vector<BoxBase*>& found) override {
    (void)releaseQuery;
    found.clear();
    for (BoxBase* b : boxes)
      if (b->lane == GetLanePress(p.x, 0) && (!longOnly || b->canTouchLong)) found.push_back(b);
  }
  void TouchBox(BoxBase* box, int, Vector3, Vector2) override { log += "tap" + std::to_string(box->lane) + " "; }
  void HoldLongBox(BoxBase* box, int, Vector3) override { log += "hold" + std::to_string(box->lane) + " "; }
  void ReleaseBox(BoxBase* box, int) override { log += "release" + std::to_string(box->lane) + " "; }
  // The number logged is how many objects were touched, not a lane, so "tap2 press1 " means one
  // object touched, in lane 2.
  void HandlePressFeedback(Vector2, const std::vector<Ref<GameObject>>& touched, bool slide) override {
    log += std::string(slide ? "slide" : "press") + std::to_string(touched.size()) + " ";
  }
  bool IsInsideColliders(const std::vector<Rect>& colliders, Vector3 p) override {
    return TouchInput::IsInside(colliders, p);
  }
  bool CanSlideToLane() override { return true; }
  void OnLaneTapped(int lane) override { log += "lane" + std::to_string(lane) + " "; }
};

class TouchInputTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::set_touchSupported(true);
    // Each box gets an id of its own, lane + 1, which the rearm test changes to make a box look
    // reused.
    for (int lane = 0; lane < 4; ++lane) {
      BoxBase* b = Create("Box")->AddComponent<BoxBase>();
      b->lane = lane;
      b->boxID = lane + 1;
      host.boxes.push_back(b);
    }
  }
  void TearDown() override {
    Input::set_touchSupported(false);
    EngineTest::TearDown();
  }
  // One frame with these events.
  std::string Frame(std::initializer_list<InputEvent> events) {
    for (const InputEvent& e : events) Input::Inject(e);
    now += 0.016;
    Input::Sample(now);
    host.log.clear();
    input.HandleFrame(nullptr);
    return host.log;
  }
  static Vector2 At(float lane) { return Vector2(lane, 0); }

  // Must stay declared before input, which is built from it: members are initialised in the order
  // they are declared.
  LaneHost host;
  TouchInput input{host};
  double now = 0;
};

TEST_F(TouchInputTest, APressTapsItsLaneAndASlideTapsEachNewLane) {
  // The whole string is compared, so the order counts too: the lane is reported first, then the
  // tap, then the feedback. Every entry ends in a space, the last one included.
  EXPECT_EQ(Frame({InputEvent::TouchDown(3, At(1))}), "lane1 tap1 press1 ");
  EXPECT_EQ(input.fingerLanes[3], 1);
  EXPECT_EQ(Frame({}), "") << "a finger resting on its lane taps nothing more";
  EXPECT_EQ(Frame({InputEvent::TouchMove(3, At(2))}), "lane2 tap2 slide1 ");
  EXPECT_EQ(input.fingerLanes[3], 2);
  EXPECT_EQ(Frame({InputEvent::TouchUp(3, At(2))}), "release2 ");
}

TEST_F(TouchInputTest, AHeldLongNoteStaysHeldUntilNoFingerTouchesIt) {
  // Makes lane 2 the one lane that answers a longOnly search, so a finger resting there holds its
  // box instead of doing nothing.
  host.boxes[2]->canTouchLong = true;
  Frame({InputEvent::TouchDown(0, At(2))});
  EXPECT_EQ(Frame({}), "hold2 ") << "no slide while a long note is held";
  ASSERT_EQ(input.heldBoxObjects.size(), 1u);
  EXPECT_EQ(input.heldBoxObjects[0].get(), host.boxes[2]->gameObject());
  // Lane 0 has no long box, so the move counts as a slide. The held list then swaps box 2 for box
  // 0 and does not keep both.
  EXPECT_EQ(Frame({InputEvent::TouchMove(0, At(0))}), "lane0 tap0 slide1 ");
  ASSERT_EQ(input.heldBoxObjects.size(), 1u) << "the slide's note is touched this frame";
  EXPECT_EQ(input.heldBoxObjects[0].get(), host.boxes[0]->gameObject());
  Frame({InputEvent::TouchUp(0, At(0))});
  // The list is checked after one more frame without events, so the test does not fix whether it
  // empties in the very frame of the lift.
  Frame({});
  EXPECT_TRUE(input.heldBoxObjects.empty()) << "no finger left";
}

TEST_F(TouchInputTest, BlockedAreasStopPressesOrReleasesUntilEveryFingerLifts) {
  // The area spans x 0.5 to 1.5 and y -1 to 1, so At(1), the point (1, 0), lies inside it and the
  // other lanes lie outside.
  input.PushPreventTouchDown(Rect(0.5f, -1, 1, 2));  // lane 1
  input.PushPreventTouchDown(Rect(0.5f, -1, 1, 2));
  EXPECT_EQ(input.preventTouchDownColliders.size(), 1u) << "listed once";
  input.PushPreventTouchUp(Rect(2.5f, -1, 1, 2));  // lane 3
  // Finger 0 lands in the blocked area and leaves no entry at all, not even feedback. Finger 1
  // taps as usual, because the area over lane 3 stops only releases.
  EXPECT_EQ(Frame({InputEvent::TouchDown(0, At(1)), InputEvent::TouchDown(1, At(3))}), "lane3 tap3 press1 ");
  EXPECT_EQ(Frame({InputEvent::TouchUp(1, At(3))}), "") << "the release is blocked";
  EXPECT_EQ(input.preventTouchUpColliders.size(), 1u) << "a finger is still down";
  Frame({InputEvent::TouchUp(0, At(1))});
  Frame({});
  EXPECT_TRUE(input.preventTouchDownColliders.empty());
  EXPECT_TRUE(input.preventTouchUpColliders.empty());
}

TEST_F(TouchInputTest, TheMouseTapsWithoutRecordingItsLane) {
  Input::set_touchSupported(false);
  // No "lane2 " entry comes first, as it does for a finger: OnLaneTapped is not called for the
  // mouse. Slot 0 of fingerLanes still takes the lane, which lets the later move to lane 3 count
  // as a slide.
  EXPECT_EQ(Frame({InputEvent::MouseMove(At(2)), InputEvent::MouseDown(0)}), "tap2 press1 ");
  EXPECT_EQ(input.fingerLanes[0], 2);
  EXPECT_EQ(Frame({InputEvent::MouseMove(At(3))}), "tap3 slide1 ");
  input.PushPreventTouchDown(Rect(-0.5f, -1, 1, 2));  // lane 0
  // The area covers lane 0 and the mouse is over lane 3, so the release goes through. The areas
  // are gone in this same frame, with no extra frame run as in the finger test.
  EXPECT_EQ(Frame({InputEvent::MouseUp(0)}), "release3 ");
  EXPECT_TRUE(input.preventTouchDownColliders.empty()) << "a mouse release clears the blocked areas";
}

TEST_F(TouchInputTest, ARearmWaitsForTheNextFixedStepAndSkipsABoxReusedMeanwhile) {
  BoxBase* kept = host.boxes[0];
  BoxBase* reused = host.boxes[1];
  for (BoxBase* b : {kept, reused}) {
    b->isTouched = b->isTouchEnded = true;
    input.RearmAtNextFixedStep(b);
  }
  EXPECT_TRUE(kept->isTouched) << "not before the step";
  // The request was made while the id was 2. With 99 it no longer matches, so the step must leave
  // the flags of the new note alone.
  reused->boxID = 99;  // out again as another note
  input.FixedStep();
  EXPECT_FALSE(kept->isTouched);
  EXPECT_FALSE(kept->isTouchEnded);
  EXPECT_TRUE(reused->isTouched);
  // Touched again after its rearm: a request left in the queue would clear this flag at the second
  // step.
  kept->isTouched = true;
  input.FixedStep();
  EXPECT_TRUE(kept->isTouched) << "once only";
}

}  // namespace
}  // namespace game
