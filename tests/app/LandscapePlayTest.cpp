// The sideways plays as the executable plays them, falling and rising: the
// screen turned wide, the chosen tap-area layout's lanes for the player and
// the opponent side by side on one tap line (low for falling notes, high for
// rising ones), touches from the chart landing on the player's lanes (by
// quarters of the screen in layout 3), and the screen upright again before
// the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "modes/landscape/LandscapeGameController.h"
#include "tests/app/ChartTimeline.h"

namespace app {
namespace {

struct LandscapeRun {
  int layout;
  bool timeline;
  bool rising = false;
};

class LandscapePlayTest : public engine::EngineTest, public ::testing::WithParamInterface<LandscapeRun> {};

TEST_P(LandscapePlayTest, TheLayoutsLanesSideBySideOnAWideScreenWinAndTheResultIsUpright) {
  const LandscapeRun run = GetParam();
  RunOptions options;
  options.mode = run.rising ? game::GameMode::FreePlayNoteUpLandscape : game::GameMode::FreePlayLandscape;
  options.tapControl = run.layout;
  int notes = 0;
  if (run.timeline) options.inputFile = testing::WriteChartTimeline(dataDir() + "/landscape-touches.txt", 0, &notes);
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;

  game::LandscapeGameController* gc = nullptr;
  for (int i = 0; i < 60 * 60 && !(gc && gc->isPlaying()); ++i) {
    play.Step();
    gc = dynamic_cast<game::LandscapeGameController*>(game::RunningPlay::Controller());
  }
  ASSERT_NE(gc, nullptr) << "the sideways scene plays with its own controller";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, run.rising ? "GameDownToUpLandscape" : "GameLandscape");
  EXPECT_EQ(gc->TypeName(), "LandscapeGameController");
  EXPECT_EQ(gc->isNoteDownToUp, run.rising);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  ASSERT_TRUE(gc->Wiring().mainCamera);
  EXPECT_NEAR(gc->Wiring().mainCamera->aspect(), 16.0f / 9.0f, 1e-3f) << "a 16:9 screen";
  // The scene's camera of 7.5 fits a 16:9 screen as it is, zoomed out by 1.3.
  EXPECT_NEAR(gc->Wiring().mainCamera->orthographicSize, 7.5f * 1.3f, 1e-4f);
  EXPECT_NEAR(gc->viewHalfWidth, 9.75f * 16 / 9, 1e-3f);
  EXPECT_EQ(gc->tapAreaControl3->activeSelf(), run.layout == 3);
  ASSERT_EQ(gc->LaneAnchors().size(), 4u);
  ASSERT_EQ(gc->defaultBoxPos2.size(), 4u);
  const std::vector<engine::Ref<engine::Transform>>* chosen[] = {
      &gc->defaultBoxPos1_control1, &gc->defaultBoxPos1_control2, &gc->defaultBoxPos1_control3};
  EXPECT_EQ(gc->LaneAnchors(), *chosen[run.layout - 1]);
  // The rows settle on their line as the play starts.
  for (int i = 0; i < 60; ++i) play.Step();
  // Both rows on one line, inside the view: the lower half for falling notes, the upper for rising ones.
  ASSERT_TRUE(gc->TapArea());
  ASSERT_TRUE(gc->SecondTapArea());
  const float line = gc->TapArea()->position().y;
  EXPECT_FLOAT_EQ(gc->SecondTapArea()->position().y, line);
  EXPECT_NEAR(gc->GetPerfectAreaPosition(run.rising).y, line, 1e-4f) << "the notes are hit on the player's row";
  EXPECT_LT(std::fabs(line), gc->Wiring().mainCamera->orthographicSize);
  EXPECT_EQ(line > 0, run.rising);
  // Where each layout puts the rows: 1 the player right of the opponent, 2 the
  // player's lanes out at the edges around the opponent's, 3 one player lane per quarter.
  float playerMin = 1e9f, playerMaxAbsInner = 1e9f, opponentMax = -1e9f, opponentMaxAbs = 0;
  for (size_t i = 0; i < 4; ++i) {
    const float p = gc->LaneAnchors()[i]->position().x, o = gc->defaultBoxPos2[i]->position().x;
    playerMin = std::min(playerMin, p);
    playerMaxAbsInner = std::min(playerMaxAbsInner, std::fabs(p));
    opponentMax = std::max(opponentMax, o);
    opponentMaxAbs = std::max(opponentMaxAbs, std::fabs(o));
    EXPECT_LT(std::fabs(p), gc->viewHalfWidth) << "player lane " << i << " inside the view";
  }
  if (run.layout == 1) {
    EXPECT_GT(playerMin, opponentMax);
  } else {
    EXPECT_GT(playerMaxAbsInner, opponentMaxAbs);
  }
  if (run.layout == 3) {
    // Each lane in its own quarter, so a touch on it presses it.
    for (int lane = 0; lane < 4; ++lane)
      EXPECT_EQ(gc->GetLanePress(gc->LaneAnchors()[static_cast<size_t>(lane)]->position().x), lane);
  }

  // The opponent's notes come on the opponent's lanes, the player's on theirs, all the play's way.
  std::set<float> playerX, opponentX;
  bool wrongWay = false;
  for (int i = 0; i < 60 * 20; ++i) {
    play.Step();
    if (game::GameController* c = game::RunningPlay::Controller())
      c->ForEachLiveBox([&](game::BoxBase* b) {
        (b->isOpponent ? opponentX : playerX).insert(b->boxPosition.x);
        wrongWay = wrongWay || b->isNoteDownToUp != run.rising;
      });
  }
  EXPECT_FALSE(wrongWay);
  auto xs = [](const std::vector<engine::Ref<engine::Transform>>& lanes) {
    std::set<float> out;
    for (const auto& lane : lanes) out.insert(lane->position().x);
    return out;
  };
  ASSERT_FALSE(playerX.empty());
  ASSERT_FALSE(opponentX.empty());
  for (float x : playerX) EXPECT_TRUE(xs(gc->LaneAnchors()).count(x)) << "player note at " << x;
  for (float x : opponentX) EXPECT_TRUE(xs(gc->defaultBoxPos2).count(x)) << "opponent note at " << x;

  ASSERT_TRUE(play.RunToResult());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_LT(engine::Screen::width(), engine::Screen::height());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(r.miss, 0);
  EXPECT_EQ(r.wrongPresses, 0);
  EXPECT_TRUE(r.fullCombo == "SFC" || r.fullCombo == "GFC" || r.fullCombo == "FC") << r.fullCombo;
  if (run.timeline) {
    EXPECT_FALSE(r.autoplay);
    EXPECT_EQ(r.perfect + r.good, notes);
    EXPECT_EQ(r.maxCombo, notes);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LandscapePlayTest,
                         ::testing::Values(LandscapeRun{1, false}, LandscapeRun{2, false}, LandscapeRun{3, false},
                                           LandscapeRun{1, true}, LandscapeRun{2, true}, LandscapeRun{3, true},
                                           LandscapeRun{1, false, true}, LandscapeRun{2, false, true},
                                           LandscapeRun{3, false, true}, LandscapeRun{1, true, true},
                                           LandscapeRun{2, true, true}, LandscapeRun{3, true, true}),
                         [](const auto& info) {
                           return std::string(info.param.rising ? "Rising" : "") +
                                  (info.param.timeline ? "Touched" : "Auto") + "Layout" +
                                  std::to_string(info.param.layout);
                         });

}  // namespace
}  // namespace app
