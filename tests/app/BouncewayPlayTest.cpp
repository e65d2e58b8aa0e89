// The lane-hop mode played as the executable plays it: its scene and
// controller, the ball running the track of platforms laid from the chart,
// steered by the auto-play finger, by nobody, or by a touch script's drags.
#include <gtest/gtest.h>

#include <fstream>

#include "app/HeadlessPlay.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/Player.h"

namespace app {
namespace {

class BouncewayPlayTest : public engine::EngineTest {
 protected:
  static game::BouncewayGameController* Hop() {
    return dynamic_cast<game::BouncewayGameController*>(game::GameController::THIS.get());
  }
  std::string Script(const std::string& name, const std::string& lines) {
    const std::string path = dataDir() + "/" + name;
    std::ofstream(path) << lines;
    return path;
  }
};

TEST_F(BouncewayPlayTest, AutoPlaySteersOntoEveryPlatformAndWinsWithEveryLandingJudged) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  int landings = 0;
  bool movedSideways = false;
  for (int i = 0; i < HeadlessPlay::kDefaultFrameLimit && !play.isResultShown(); ++i) {
    play.Step();
    if (game::BouncewayGameController* gc = Hop()) {
      EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "BouncewayGame");
      landings = gc->passedPlayerNoteCount;
      if (game::Player* ball = gc->player.get()) movedSideways = movedSideways || std::fabs(ball->lateralOffset) > 1;
    }
  }
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "WIN");
  EXPECT_GT(landings, 40);
  EXPECT_TRUE(movedSideways) << "the platforms stand in more than one lane";
  EXPECT_EQ(r.miss, 0);
  EXPECT_EQ(r.perfect + r.good + r.cool + r.bad, landings);
  EXPECT_GT(r.perfect, landings / 2);
  EXPECT_GT(r.score, 0);
}

TEST_F(BouncewayPlayTest, AnUnsteeredBallMissesIntoAGameOver) {
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  options.inputFile = Script("nobody.txt", "# nobody drags the ball\n");
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  ASSERT_TRUE(play.RunToResult());
  const PlayReport r = play.Report();
  EXPECT_EQ(r.result, "LOSE") << r.miss << " misses";
  EXPECT_GT(r.miss, 0);
}

TEST_F(BouncewayPlayTest, DragLinesSteerTheBallByHand) {
  // From the middle to the right edge, then to the left edge.
  RunOptions options;
  options.mode = game::GameMode::BouncewayFreePlay;
  options.inputFile = Script("drags.txt", "1.0 drag 360\n1.1 drag 700\n3.0 drag 40\n");
  HeadlessPlay play(options);
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  float right = 0, left = 0;
  for (int i = 0; i < 60 * 60 && !play.isResultShown(); ++i) {
    play.Step();
    game::BouncewayGameController* gc = Hop();
    game::Player* ball = gc ? gc->player.get() : nullptr;
    if (!ball || !gc->isPlaying()) continue;
    const float t = static_cast<float>(gc->songClock.Now());
    if (t > 2.5f && t < 2.9f) right = std::max(right, ball->lateralOffset);
    if (t > 4.0f) {
      left = std::min(left, ball->lateralOffset);
      break;
    }
  }
  EXPECT_FLOAT_EQ(right, game::Player::kLateralLimit) << "clamped at the right";
  EXPECT_FLOAT_EQ(left, -game::Player::kLateralLimit);
}

}  // namespace
}  // namespace app
