// The versus play's two rows of arrows in windows of every shape: the upper
// player's stand whole under the display's top strip, and the two rows stay
// mirrored about the split, as the two halves' notes are.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameUI.h"
#include "core/taps/TapAreaController.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "modes/versus/TwoDrummelGameController.h"

namespace app {
namespace {

class VersusRowsPlayTest : public engine::EngineTest {};

// Screen pixels from the upper row's arrows' top edge up to the strip's lower edge (below 0: the strip cuts them).
float UpperArrowsUnderStrip(game::GameController& gc) {
  float arrows = -std::numeric_limits<float>::infinity();
  const engine::Camera* camera = gc.Wiring().mainCamera.get();
  for (const engine::Ref<engine::SpriteRenderer>& target :
       gc.SecondTapArea()->GetComponent<game::TapAreaController>()->sNotesLayer1)
    arrows = std::max(arrows, camera->WorldToScreenPoint(target->bounds().max()).y);
  auto* ui = engine::Object::FindObjectOfType<game::GameUI>();
  auto* strip = dynamic_cast<engine::RectTransform*>(ui->hudContainer->Find("TopStrip"));
  return engine::RectTransformUtility::ScreenRect(strip).yMin() - arrows;
}

TEST_F(VersusRowsPlayTest, TheUpperArrowsStandWholeUnderTheStripAndTheRowsStayMirrored) {
  struct Case {
    int width, height;
    bool atLayoutLines;  // room enough: the rows stay on the layout's lines
  };
  for (const Case& c : {Case{450, 800, true}, Case{1080, 1920, true}, Case{1280, 600, false}, Case{800, 450, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetResolution(c.width, c.height);
    RunOptions options;
    options.mode = game::GameMode::TwoDrummel;
    HeadlessPlay play(options);
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    game::GameController* gc = nullptr;
    for (int i = 0; i < 60 * 30 && !(gc && gc->isPlaying()); ++i) {
      play.Step();
      gc = game::RunningPlay::Controller();
    }
    ASSERT_TRUE(gc && gc->isPlaying());
    for (int i = 0; i < 90; ++i) play.Step();  // the rows slid in
    ASSERT_TRUE(gc->SecondTapArea());
    const float lower = gc->TapArea()->localPosition.y, upper = gc->SecondTapArea()->localPosition.y;
    EXPECT_GE(UpperArrowsUnderStrip(*gc), 0);
    EXPECT_NEAR(lower, -upper, 1e-4f) << "mirrored about the split";
    const float layout = game::TwoDrummelGameController::LineDistance() * gc->CameraSizeRatio();
    if (c.atLayoutLines) EXPECT_NEAR(upper, layout, 1e-4f);
    else EXPECT_LT(upper, layout) << "lowered under the strip";
    play.Stop();
  }
}

}  // namespace
}  // namespace app
