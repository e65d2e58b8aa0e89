// The food table's fit to its room: as built in a tall window, grown to the
// height of a wide one and kept under the strip over the room's top; in a
// wide one either above the pieces along its foot or beside the health bar
// and its lines, moved to a column at the left, whichever leaves it larger.
#include "modes/food/FoodTableFit.h"

#include <gtest/gtest.h>

#include "core/play/controller/PlayHealth.h"
#include "core/scoring/HealthBar.h"
#include "engine/input/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {
namespace {

using namespace engine;

class FoodTableFitTest : public EngineTest {};

TEST_F(FoodTableFitTest, ATallRoomKeepsTheTableAsBuiltAndAWideOneFitsItBetweenStripAndFoot) {
  RectTransform* room = layout::ScreenCanvas("Room", Color(0, 0, 0, 1));
  RectTransform* strip = layout::Box("Strip", room, Vector2(0.5f, 1), Vector2(0, -30), Vector2(800, 60));
  // Up to 80 over the room's foot, as the score lines stand.
  RectTransform* foot = layout::Box("Foot", room, Vector2(0.5f, 0), Vector2(0, 40), Vector2(400, 80));
  RectTransform* table = layout::Box("Table", room, Vector2(0.5f, 0.5f), Vector2(0, -20), Vector2(300, 300));
  auto* fit = table->gameObject()->AddComponent<FoodTableFit>();
  fit->offset = Vector2(0, -20);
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
    fit->lines = c.footShown ? Ref<RectTransform>(foot) : Ref<RectTransform>();
    RunFrame();
    EXPECT_FALSE(fit->Beside()) << c.what;  // no bar to stand beside
    EXPECT_NEAR(table->localScale.x, c.scale, 1e-3) << c.what;
    EXPECT_NEAR(table->localScale.y, c.scale, 1e-3) << c.what;
    EXPECT_NEAR(table->anchoredPosition.x, c.at.x, 1e-2) << c.what;
    EXPECT_NEAR(table->anchoredPosition.y, c.at.y, 1e-2) << c.what;
  }
}

// A room in pixels with a strip over its top, and the play's pieces on a
// canvas of their own drawn two pixels to its unit: a bar along the foot with
// faces riding its handle and its number at its right end, the score lines
// under it on a dock that stands 5 units over the foot.
class FoodTableBesideTest : public EngineTest {
 protected:
  RectTransform* room = nullptr;
  RectTransform* table = nullptr;
  RectTransform* play = nullptr;
  RectTransform* dock = nullptr;
  RectTransform* lines = nullptr;
  FoodTableFit* fit = nullptr;
  PlayHealth health;

  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(800, 450);
    room = layout::ScreenCanvas("Room", Color(0, 0, 0, 1));
    RectTransform* strip = layout::Box("Strip", room, Vector2(0.5f, 1), Vector2(0, -30), Vector2(800, 60));
    table = layout::Box("Table", room, Vector2(0.5f, 0.5f), Vector2(0, -20), Vector2(300, 300));
    GameObject* canvas = GameObject::CreateUI("Play");
    canvas->AddComponent<Canvas>()->sortingOrder = 200;
    canvas->AddComponent<CanvasScaler>()->scaleFactor = 2;
    play = static_cast<RectTransform*>(canvas->transform());
    dock = layout::Box("Dock", play, Vector2(0, 0), Vector2(0, 0), Vector2(0, 0));
    dock->anchorMax = Vector2(1, 1);
    dock->sizeDelta = Vector2(0, -5);
    dock->anchoredPosition = Vector2(0, 2.5f);
    lines = layout::Box("Lines", dock, Vector2(0, 0), Vector2(0, 6), Vector2(-10, 20));
    lines->anchorMax = Vector2(1, 0);
    lines->pivot = Vector2(0.5f, 0);
    health.healthBarWidget = Bar("Bar", 60);
    fit = table->gameObject()->AddComponent<FoodTableFit>();
    fit->offset = Vector2(0, -20);
    fit->under = strip;
    fit->health = &health;
    fit->lines = lines;
    fit->floor = dock;
  }

  // A bar `width` units long standing 40 units over the play's foot; its faces, 100 units as the
  // bar makes them, ride 10 units either side of the handle, its number 4 units past its right end.
  HealthBar* Bar(const std::string& name, float width) {
    RectTransform* root = layout::Box(name, play, Vector2(0.5f, 0), Vector2(0, 40), Vector2(width, 8));
    auto* bar = root->gameObject()->AddComponent<HealthBar>();
    RectTransform* run = layout::Box("IconSlider", root, Vector2(0, 0), Vector2(0, 0), Vector2(0, 0));
    run->anchorMax = Vector2(1, 1);
    bar->iconSlider = run->gameObject()->AddComponent<Slider>();
    RectTransform* handle = layout::Box("Handle", run, Vector2(0.5f, 0), Vector2(0, 0), Vector2(0, 0));
    handle->anchorMax = Vector2(0.5f, 1);
    bar->iconSlider->handleRect = handle;
    bar->myIcon = layout::Box("MyIcon", handle, Vector2(0.5f, 0.5f), Vector2(10, 0), Vector2(100, 100))
                      ->gameObject()
                      ->AddComponent<Image>();
    bar->opIcon = layout::Box("OpIcon", handle, Vector2(0.5f, 0.5f), Vector2(-10, 0), Vector2(100, 100))
                      ->gameObject()
                      ->AddComponent<Image>();
    RectTransform* number = layout::Box("txtHealth", root, Vector2(1, 0.5f), Vector2(4, 0), Vector2(20, 10));
    number->pivot = Vector2(0, 0.5f);
    bar->txtHealth = number->gameObject()->AddComponent<Text>();
    return bar;
  }

  static RectTransform* RectOf(const Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }
  static Rect OnScreen(const Component* c) { return RectGeometry::WorldRect(RectOf(c)); }
  static Rect OnScreen(const RectTransform* r) { return RectGeometry::WorldRect(r); }
  HealthBar* InUse() const { return health.healthBarWidget.get(); }

  // The bar, its number, its faces at either end of their run and the lines stand in the column
  // from the room's left edge (16), all left of the table.
  void ExpectColumnLeftOfTable(const std::string& what) {
    HealthBar* bar = InUse();
    const Rect at = OnScreen(table);
    RectTransform* handle = bar->iconSlider->handleRect.get();
    float leftmost = 1e9f;
    for (const float end : {0.0f, 1.0f}) {
      handle->anchorMin.x = handle->anchorMax.x = end;
      for (const Rect& box : {OnScreen(bar), OnScreen(bar->txtHealth.get()), OnScreen(bar->myIcon.get()),
                              OnScreen(bar->opIcon.get()), OnScreen(lines)}) {
        EXPECT_LE(box.xMax(), at.xMin() + 1e-2f) << what;
        leftmost = std::min(leftmost, box.xMin());
      }
    }
    handle->anchorMin.x = handle->anchorMax.x = 0.5f;
    EXPECT_NEAR(leftmost, 16, 1e-2) << what;
    EXPECT_LE(at.xMax(), 784 + 1e-2f) << what;
  }
};

TEST_F(FoodTableBesideTest, AWideRoomStandsTheBarAndItsLinesBesideTheTableAndATallOneAsBuilt) {
  // Beside: from over the dock's foot (10 px) plus the edge to under the strip: 362 px of room,
  // more than the 192 over the faces' tops (180 px) along the foot would leave.
  struct Case {
    const char* what;
    int width, height;
    bool beside;
    float scale;
    Vector2 at;
  };
  const Case cases[] = {
      // The column: the bar's 60 units, 60 more past its left end for the op face at that end
      // of the run, 60 past its right for the other: 180 units, 360 px; the table in the middle
      // of the room right of it.
      {"wide", 800, 450, true, 1.2067f, {188, -25}},
      {"tall", 450, 800, false, 1, {0, -20}},
      {"wide again", 800, 450, true, 1.2067f, {188, -25}},
  };
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height);
    RunFrames(2);  // the play's canvas takes the window's size after the room's table has looked
    EXPECT_EQ(fit->Beside(), c.beside) << c.what;
    EXPECT_NEAR(table->localScale.x, c.scale, 1e-3) << c.what;
    EXPECT_NEAR(table->anchoredPosition.x, c.at.x, 1e-2) << c.what;
    EXPECT_NEAR(table->anchoredPosition.y, c.at.y, 1e-2) << c.what;
    if (c.beside) {
      ExpectColumnLeftOfTable(c.what);
      // The lines span the column at their own height.
      EXPECT_NEAR(OnScreen(lines).width, 360, 1e-2) << c.what;
      EXPECT_NEAR(OnScreen(lines).yMin(), 22, 1e-2) << c.what;
    } else {
      const auto* bar = RectOf(InUse());
      EXPECT_EQ(bar->anchoredPosition, Vector2(0, 40)) << c.what;
      EXPECT_EQ(lines->anchoredPosition, Vector2(0, 6)) << c.what;
      EXPECT_EQ(lines->sizeDelta, Vector2(-10, 20)) << c.what;
    }
  }
}

TEST_F(FoodTableBesideTest, ABarSwappedPartwayStandsInTheColumnAndGoesBackToTheFirstOnesPlace) {
  RunFrames(2);
  ASSERT_TRUE(fit->Beside());
  // A longer bar takes the first one's place, where the column put it, as the play swaps them.
  HealthBar* first = InUse();
  HealthBar* second = Bar("LongBar", 100);
  RectOf(second)->anchoredPosition = RectOf(first)->anchoredPosition;
  DestroyImmediate(first->gameObject());
  health.healthBarWidget = second;
  const uint64_t searches = FoodTableFit::searches();
  RunFrames(2);
  EXPECT_GT(FoodTableFit::searches(), searches);
  // A column of 220 units, 440 px: the table right of it in 312 px.
  EXPECT_TRUE(fit->Beside());
  EXPECT_NEAR(table->localScale.x, 312.0f / 300, 1e-3);
  EXPECT_NEAR(table->anchoredPosition.x, 228, 1e-2);
  ExpectColumnLeftOfTable("after the swap");
  Screen::SetResolution(450, 800);
  RunFrames(2);
  EXPECT_EQ(RectOf(second)->anchoredPosition, Vector2(0, 40));
  EXPECT_NEAR(table->localScale.x, 1, 1e-6);
}

TEST_F(FoodTableBesideTest, AtTheTableWithTheBarAndItsLinesAwayTheTableStandsInTheMiddle) {
  // Between the plates' excerpts the bar and the lines are hidden: no column is kept for them,
  // and the table stands in the middle over the dock, as large as the same room lets it.
  struct Case {
    const char* what;
    bool barShown, linesShown;
    bool beside;
    float scale;
    Vector2 at;
  };
  const Case cases[] = {
      {"playing", true, true, true, 1.2067f, {188, -25}},
      {"at the table", false, false, false, 1.2067f, {0, -25}},
      // The lines' top 62 px over the foot, plus the edge: 310 px of room left over them.
      {"the bar alone away", false, true, false, 1.0333f, {0, 1}},
      {"playing again", true, true, true, 1.2067f, {188, -25}},
  };
  for (const Case& c : cases) {
    InUse()->gameObject()->SetActive(c.barShown);
    lines->gameObject()->SetActive(c.linesShown);
    RunFrames(2);
    EXPECT_EQ(fit->Beside(), c.beside) << c.what;
    EXPECT_NEAR(table->localScale.x, c.scale, 1e-3) << c.what;
    EXPECT_NEAR(table->anchoredPosition.x, c.at.x, 1e-2) << c.what;
    EXPECT_NEAR(table->anchoredPosition.y, c.at.y, 1e-2) << c.what;
    if (c.beside) ExpectColumnLeftOfTable(c.what);
  }
}

TEST_F(FoodTableBesideTest, ASteadyFrameFindsNothingAgainAndMovesNothing) {
  RunFrames(2);
  ASSERT_TRUE(fit->Beside());
  const Vector2 at = table->anchoredPosition, barAt = RectOf(InUse())->anchoredPosition;
  const uint64_t searches = FoodTableFit::searches();
  testutil::AllocationCounter allocations;
  for (int i = 0; i < 5; ++i) fit->Fit();
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(FoodTableFit::searches(), searches);
  EXPECT_EQ(table->anchoredPosition, at);
  EXPECT_EQ(RectOf(InUse())->anchoredPosition, barAt);
}

}  // namespace
}  // namespace game
