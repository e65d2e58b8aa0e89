// The food table's fit to its room: as built in a tall window, grown to the
// height of a wide one, kept under the strip over the room's top and, in a
// wide one, above the pieces along its foot.
#include "modes/food/FoodTableFit.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {
namespace {

using namespace engine;

class FoodTableFitTest : public EngineTest {};

TEST_F(FoodTableFitTest, ATallRoomKeepsTheTableAsBuiltAndAWideOneFitsItBetweenStripAndFoot) {
  RectTransform* room = layout::ScreenCanvas("Room", Color(0, 0, 0, 1));
  RectTransform* strip = layout::Box("Strip", room, Vector2(0.5f, 1), Vector2(0, -30), Vector2(800, 60));
  // Up to 80 over the room's foot, as the health bar stands.
  RectTransform* foot = layout::Box("Foot", room, Vector2(0.5f, 0), Vector2(0, 40), Vector2(400, 80));
  RectTransform* table = layout::Box("Table", room, Vector2(0.5f, 0.5f), Vector2(0, -20), Vector2(300, 300));
  auto* fit = table->gameObject()->AddComponent<FoodTableFit>();
  fit->offset = Vector2(0, -20);
  bool footKept = false;
  fit->over = [&] { return footKept ? std::vector<const RectTransform*>{foot} : std::vector<const RectTransform*>{}; };
  struct Case {
    const char* what;
    int width, height;
    bool stripShown, footShown;
    float scale;
    Vector2 at;
  };
  const Case cases[] = {
      {"tall, no strip over it", 450, 800, false, false, 1, {0, -20}},
      // 450 less an edge of 9 each side, over 300; centred, the offset giving way.
      {"wide, no strip", 800, 450, false, false, 1.44f, {0, 0}},
      // Under the strip's foot at 165 less the edge: 372 of room.
      {"wide, under the strip", 800, 450, true, false, 1.24f, {0, -30}},
      // From 80 over the foot plus the edge to under the strip: 292 of room, smaller than built.
      {"wide, between strip and foot", 800, 450, true, true, 0.9733f, {0, 10}},
      {"wide, over the foot alone", 800, 450, false, true, 1.1733f, {0, 40}},
      {"tall, the foot already below the table", 450, 800, true, true, 1, {0, -20}},
      {"tall again: as built", 450, 800, true, false, 1, {0, -20}},
  };
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height);
    strip->gameObject()->SetActive(c.stripShown);
    fit->under = c.stripShown ? Ref<RectTransform>(strip) : Ref<RectTransform>();
    footKept = c.footShown;
    RunFrame();
    EXPECT_NEAR(table->localScale.x, c.scale, 1e-3) << c.what;
    EXPECT_NEAR(table->localScale.y, c.scale, 1e-3) << c.what;
    EXPECT_NEAR(table->anchoredPosition.x, c.at.x, 1e-2) << c.what;
    EXPECT_NEAR(table->anchoredPosition.y, c.at.y, 1e-2) << c.what;
  }
}

}  // namespace
}  // namespace game
