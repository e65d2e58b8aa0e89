// The excerpt's lanes on the food table: the play camera draws them within
// the table's width and centred on it, however wide the window.
#include <gtest/gtest.h>

#include "modes/food/FoodGameController.h"

namespace game {
namespace {

TEST(FoodLaneFrameTest, TheCameraDrawsTheLanesWithinTheTableCentredOnIt) {
  // Lanes at world x -3 .. 3 (a lane 2 units wide, so 8 units edge to edge)
  // seen at 40 pixels a unit, the camera centred at screen x 400.
  struct Case {
    const char* what;
    float tableLeft, tableRight;
    float size, centreX;
  };
  const Case cases[] = {
      // 320 pixels of lanes in a 500-wide table: the size stays, the centre too.
      {"narrow lanes, centred table", 150, 650, 5, 0},
      // The table on the right: the same size, the lanes moved onto it (150 px = 3.75 units).
      {"narrow lanes, table on the right", 300, 800, 5, -3.75f},
      // A 310-wide table keeps 285.2 px: the camera widens by 320 / 285.2, the
      // lanes centred at screen x 620, 220 px right at the wider camera's 35.65 px a unit.
      {"wide lanes, table on the right", 465, 775, 5 * 320 / 285.2f, -220 / 35.65f},
  };
  for (const Case& c : cases) {
    const auto frame = FoodGameController::FrameLanes(5, 40, 400, -3, 3, c.tableLeft, c.tableRight);
    EXPECT_NEAR(frame.size, c.size, 1e-3f) << c.what;
    EXPECT_NEAR(frame.centreX, c.centreX, 1e-2f) << c.what;
    // Where the lanes' outer edges then stand on the screen: inside the table.
    const float perUnit = 40 * 5 / frame.size;
    const float left = 400 + (-4 - frame.centreX) * perUnit, right = 400 + (4 - frame.centreX) * perUnit;
    EXPECT_GE(left, c.tableLeft) << c.what;
    EXPECT_LE(right, c.tableRight) << c.what;
    EXPECT_NEAR((left + right) / 2, (c.tableLeft + c.tableRight) / 2, 0.5f) << c.what;
  }
  // Nothing to fit to: the camera as it is.
  const auto none = FoodGameController::FrameLanes(5, 40, 400, -3, 3, 300, 300);
  EXPECT_EQ(none.size, 5);
  EXPECT_EQ(none.centreX, 0);
}

}  // namespace
}  // namespace game
