// The tutorial on a chart fed to the play directly, for what the shipped
// tutorial chart never meets: two of the player's notes passing the line in
// one frame.
#include "engine/objects/Instantiate.h"
#include "ui/dialogs/TutorialController.h"

#include <gtest/gtest.h>

#include "tests/core/play/controller/PlayFixture.h"
#include "ui/dialogs/TutorialTemplates.h"

namespace game {
namespace {

class TutorialControllerTest : public PlayFixture {
 protected:
  static int Hands() {
    int n = 0;
    for (GameObject* go : Object::FindObjectsOfType<GameObject>(true))
      n += go->transform()->parent() == nullptr && go->name.rfind(TutorialController::kHandTemplate, 0) == 0;
    return n;
  }
  // The lane whose anchor stands under the hand.
  int HandLane(const TutorialController& tutorial) const {
    const float x = tutorial.marker->transform()->position().x;
    return gc->GetLanePress(x);
  }
};

TEST_F(TutorialControllerTest, TwoNotesPassingInOneFrameShowOneHandAndTheOtherRightAfterATouch) {
  RegisterTutorialTemplates();
  music.notes = {Note(1.0f, 0), Note(1.0f, 3)};
  auto* tutorial = gc->gameObject()->AddComponent<TutorialController>();
  int touches = 0;
  gc->onTouchBox.Add([&touches](BoxBase*) { ++touches; });
  StartPlay();
  ASSERT_TRUE(RunUntil([&] { return gc->gameState == GameState::PAUSE_TUTORIAL; }, 4000));
  std::vector<int> handLanes;
  for (int touch = 0; touch < 2; ++touch) {
    SCOPED_TRACE(touch);
    RunFrame();  // a replaced hand is gone by the frame's end
    ASSERT_NE(tutorial->marker.get(), nullptr);
    EXPECT_EQ(Hands(), 1) << "one marker at a time";
    handLanes.push_back(HandLane(*tutorial));
    Tap(Time::unscaledTimeAsDouble(), handLanes.back(), touch);
    ASSERT_TRUE(RunUntil([&] { return touches > touch; }, 20));
  }
  // The touch resumed the play; the other note, still past the line, paused it again at once.
  EXPECT_NE(handLanes[0], handLanes[1]);
  EXPECT_EQ(gc->gameState, GameState::PLAYING);
  EXPECT_EQ(tutorial->marker.get(), nullptr);
  RunFrames(2);
  EXPECT_EQ(Hands(), 0);
  EXPECT_EQ(gc->tally.missCount, 0);
}

}  // namespace
}  // namespace game
