// The sideways plays as the executable plays them: the screen turned wide,
// the chosen tap-area layout's lanes for the player and the opponent side by
// side on one tap line, touches from the chart landing on the player's lanes
// (by quarters of the screen in layout 3), and the screen upright again
// before the result.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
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
};

class LandscapePlayTest : public engine::EngineTest, public ::testing::WithParamInterface<LandscapeRun> {};

TEST_P(LandscapePlayTest, TheLayoutsLanesSideBySideOnAWideScreenWinAndTheResultIsUpright) {
  const LandscapeRun run = GetParam();
  RunOptions options;
  options.mode = game::GameMode::FreePlayLandscape;
  options.tapControl = run.layout;
  int notes = 0;
  if (run.timeline) options.inputFile = testing::WriteChartTimeline(dataDir() + "/landscape-touches.txt", 0, &notes);
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;

  game::LandscapeGameController* gc = nullptr;
  for (int i = 0; i < 60 * 60 && !(gc && gc->isPlaying()); ++i) {
    play.Step();
    gc = dynamic_cast<game::LandscapeGameController*>(game::GameController::THIS.get());
  }
  ASSERT_NE(gc, nullptr) << "the sideways scene plays with its own controller";
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameLandscape");
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  ASSERT_TRUE(gc->mainCamera);
  EXPECT_NEAR(gc->mainCamera->aspect(), 16.0f / 9.0f, 1e-3f) << "a 16:9 screen";
  // The scene's camera of 7.5 fits a 16:9 screen as it is, zoomed out by 1.3.
  EXPECT_NEAR(gc->mainCamera->orthographicSize, 7.5f * 1.3f, 1e-4f);
  EXPECT_NEAR(gc->viewHalfWidth, 9.75f * 16 / 9, 1e-3f);
  EXPECT_EQ(gc->tapAreaControl3->activeSelf(), run.layout == 3);
  ASSERT_EQ(gc->defaulBoxPos.size(), 4u);
  ASSERT_EQ(gc->defaultBoxPos2.size(), 4u);
  const std::vector<engine::Ref<engine::Transform>>* chosen[] = {
      &gc->defaultBoxPos1_control1, &gc->defaultBoxPos1_control2, &gc->defaultBoxPos1_control3};
  EXPECT_EQ(gc->defaulBoxPos, *chosen[run.layout - 1]);
  // Both rows on one line, inside the view.
  ASSERT_TRUE(gc->tTapArea);
  ASSERT_TRUE(gc->tTapArea2);
  const float line = gc->tTapArea->position().y;
  EXPECT_FLOAT_EQ(gc->tTapArea2->position().y, line);
  EXPECT_GT(line, -gc->mainCamera->orthographicSize);
  EXPECT_LT(line, 0.0f);
  if (run.layout == 3) {
    // Each lane in its own quarter, so a touch on it presses it.
    for (int lane = 0; lane < 4; ++lane)
      EXPECT_EQ(gc->GetLanePress(gc->defaulBoxPos[static_cast<size_t>(lane)]->position().x), lane);
  }

  // The opponent's notes fall on the opponent's lanes, the player's on theirs.
  std::set<float> playerX, opponentX;
  for (int i = 0; i < 60 * 20; ++i) {
    play.Step();
    if (game::GameController* c = game::GameController::THIS.get())
      c->ForEachLiveBox([&](game::BoxBase* b) { (b->isOpponent ? opponentX : playerX).insert(b->boxPosition.x); });
  }
  auto xs = [](const std::vector<engine::Ref<engine::Transform>>& lanes) {
    std::set<float> out;
    for (const auto& lane : lanes) out.insert(lane->position().x);
    return out;
  };
  ASSERT_FALSE(playerX.empty());
  ASSERT_FALSE(opponentX.empty());
  for (float x : playerX) EXPECT_TRUE(xs(gc->defaulBoxPos).count(x)) << "player note at " << x;
  for (float x : opponentX) EXPECT_TRUE(xs(gc->defaultBoxPos2).count(x)) << "opponent note at " << x;

  ASSERT_TRUE(play.RunToResult());
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  EXPECT_LT(engine::Screen::width(), engine::Screen::height());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(r.miss, 0);
  EXPECT_EQ(r.wrongPresses, 0);
  if (run.timeline) {
    EXPECT_FALSE(r.autoplay);
    EXPECT_EQ(r.perfect + r.good, notes);
    EXPECT_EQ(r.maxCombo, notes);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LandscapePlayTest,
                         ::testing::Values(LandscapeRun{1, false}, LandscapeRun{2, false}, LandscapeRun{3, false},
                                           LandscapeRun{1, true}, LandscapeRun{2, true}, LandscapeRun{3, true}),
                         [](const auto& info) {
                           return std::string(info.param.timeline ? "Touched" : "Auto") + "Layout" +
                                  std::to_string(info.param.layout);
                         });

// Rising notes sideways: the down-to-up play on the turned screen.
class RisingLandscapePlayTest : public engine::EngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RisingLandscapePlayTest, RisingNotesOnAWideScreenWin) {
  RunOptions options;
  options.mode = game::GameMode::FreePlayNoteUpLandscape;
  int notes = 0;
  if (GetParam()) options.inputFile = testing::WriteChartTimeline(dataDir() + "/rising-touches.txt", 0, &notes);
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::GameController* gc = nullptr;
  for (int i = 0; i < 60 * 60 && !(gc && gc->isPlaying()); ++i) {
    play.Step();
    gc = game::GameController::THIS.get();
  }
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameDownToUpLandscape");
  EXPECT_EQ(gc->TypeName(), "DTULandscapeGameController");
  EXPECT_TRUE(gc->isNoteDownToUp);
  EXPECT_GT(engine::Screen::width(), engine::Screen::height());
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_EQ(r.miss, 0);
  if (GetParam()) {
    EXPECT_EQ(r.perfect + r.good, notes);
  }
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
}

INSTANTIATE_TEST_SUITE_P(Input, RisingLandscapePlayTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Touched" : "Auto"); });

}  // namespace
}  // namespace app
