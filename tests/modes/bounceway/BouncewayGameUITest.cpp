// The hop display: stars shown up to the count with the newest popping, the
// progress bar's width and the score line.
#include "modes/bounceway/BouncewayGameUI.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "modes/bounceway/BouncewayTrack.h"

namespace game {
namespace {

class BouncewayGameUITest : public engine::EngineTest {};

TEST_F(BouncewayGameUITest, StarsShowUpToTheCountAndOnlyTheNewestOfThreePops) {
  Bounceway::GameUI* ui = BouncewayTrack::BuildHud();
  GameObject* stars[] = {ui->star1.get(), ui->star2.get(), ui->star3.get()};
  for (int n : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(n);
    for (GameObject* s : stars) s->transform()->localScale = Vector3(1, 1, 1);
    ui->UpdateStarUI(n);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(stars[i]->activeSelf(), n > i);
      const bool pops = i == n - 1 && n <= 3;
      EXPECT_FLOAT_EQ(stars[i]->transform()->localScale.x, pops ? 0.0f : 1.0f);
    }
    RunFrames(10);  // 0.15 s at the test's frame step: at its peak
  }
  ui->UpdateStarUI(1);
  RunFrames(40);
  EXPECT_NEAR(stars[0]->transform()->localScale.x, 1, 1e-4) << "grown to 3, then back to 1";
}

TEST_F(BouncewayGameUITest, TheBarAndTheScoreFollowTheirValues) {
  Bounceway::GameUI* ui = BouncewayTrack::BuildHud();
  ui->progressWidth = 1165;
  const float height = ui->progressStar->sizeDelta.y;
  ui->UpdateProgressStar(0.5f);
  EXPECT_FLOAT_EQ(ui->progressStar->sizeDelta.x, 582.5f);
  EXPECT_FLOAT_EQ(ui->progressStar->sizeDelta.y, height);
  ui->UpdateScoreUI(1234);
  EXPECT_EQ(ui->scoreText->text, "1234");
  ui->HideLoadingText();
  EXPECT_FALSE(ui->loadingTextObj->activeSelf());
}

}  // namespace
}  // namespace game
