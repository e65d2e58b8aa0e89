// The banner area follows the published banner ratio on its next active
// frame: its own height, the listed rectangles' bottom edges and one of its
// two scene events per change.
#include "misc/ads/BannerArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"

namespace game {
namespace {
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A listener the area's scene events call by name.
class BannerEventLog : public engine::CopyableComponent<BannerEventLog, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BannerEventLog"; }
  // Nothing clears this list, so the sequences the tests expect are cumulative from the first
  // frame on.
  std::vector<std::string> seen;
  void Shown() { seen.emplace_back("show"); }
  void Hidden() { seen.emplace_back("hide"); }
};

// A piece laid out in its frame at the end of each frame, as a wide frame
// sizes itself to the fit frame holding it: what room it read there.
class FrameRoomReader : public engine::CopyableComponent<FrameRoomReader, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "FrameRoomReader"; }
  engine::Rect read;
  void LateUpdate() override {
    // The parent is looked up at each call because the panel carrying this reader is moved under a
    // fit frame after the reader is added.
    read = engine::RectGeometry::WorldRect(static_cast<RectTransform*>(transform()->parent()));
  }
};

// The fixture builds one unscaled canvas of 1080x1920 with a banner strip along its bottom edge
// and a list that the strip pushes up. One canvas unit is one pixel here, so expected heights are
// width x ratio + 10, cut down to a whole number.
class BannerAreaTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A canvas without a scaler is as wide as the screen.
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    auto* canvasRect = static_cast<RectTransform*>(root->transform());
    // The canvas takes the window's size as a frame ends, so the size is set by hand for the
    // layout done before the first frame.
    canvasRect->sizeDelta = Vector2(1080, 1920);
    area = Rect("Banner", root->transform(), Vector2(0, 0), Vector2(1, 0), 10);
    // A list docked above the banner, with its top 400 units from the top.
    listed = Rect("List", root->transform(), Vector2(0, 0), Vector2(1, 1), 0);
    listed->sizeDelta = Vector2(0, -400);
    listed->anchoredPosition = Vector2(0, -200);
    banner = area->gameObject()->AddComponent<BannerArea>();
    // The null entry makes each layout in these tests pass over an empty slot in the list.
    banner->listReposition = {listed, nullptr};
    log = root->AddComponent<BannerEventLog>();
    banner->onShowBanner.AddPersistentListener(log, &BannerEventLog::Shown);
    banner->onHideBanner.AddPersistentListener(log, &BannerEventLog::Hidden);
    // Counts layouts apart from the show and hide events, so a test can tell a repeated layout
    // from none.
    banner->onSizeChanged.Add([this] { ++sizeChanges; });
  }
  // A wide screen's panel filling the whole canvas.
  engine::GameObject* WidePanel() {
    engine::Screen::SetResolution(1920, 1080);
    // Resized together with the window, so that the panel and its dock are made on a canvas that
    // is already wide.
    static_cast<RectTransform*>(listed->parent())->sizeDelta = Vector2(1920, 1080);
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", listed->parent());
    auto* rect = static_cast<RectTransform*>(panel->transform());
    rect->anchorMin = Vector2(0, 0);
    rect->anchorMax = Vector2(1, 1);
    rect->sizeDelta = Vector2(0, 0);
    return panel;
  }
  static RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max, float h) {
    auto* r = static_cast<RectTransform*>(engine::GameObject::CreateUI(name, parent)->transform());
    r->anchorMin = min;
    r->anchorMax = max;
    // With the pivot on the bottom edge, a change of height moves the top and leaves the bottom
    // where it is. Tests that need another pivot set it afterwards.
    r->pivot = Vector2(0.5f, 0);
    r->sizeDelta = Vector2(0, h);
    return r;
  }
  // For a stretched rectangle sizeDelta is the size beyond its anchors, so this is the bottom
  // edge's offset from the lower anchor. Over a 178-unit strip it has to read 178.
  float ListBottom() const { return listed->anchoredPosition.y - listed->sizeDelta.y * listed->pivot.y; }
  // The top edge's offset from the upper anchor, which must not change while the bottom follows
  // the banner.
  float ListTop() const { return listed->anchoredPosition.y + listed->sizeDelta.y * (1 - listed->pivot.y); }

  RectTransform* area = nullptr;
  RectTransform* listed = nullptr;
  BannerArea* banner = nullptr;
  BannerEventLog* log = nullptr;
  int sizeChanges = 0;
};

TEST_F(BannerAreaTest, EachChangeOfTheRatioLaysOutTheStripAndTheListOnce) {
  // Taken before the first frame, since the first layout already moves the list's bottom edge.
  const float top = ListTop();
  struct Step {
    const char* what;
    float ratio;
    float height;
    std::vector<std::string> events;
  };
  // 1080 x 0.15625 is 168.75, and with the 10-unit strip 178.75, cut down to 178. At 0.2 it is 216
  // + 10 = 226. The event lists grow from step to step because the log is never emptied.
  const std::vector<Step> steps = {
      {"a new area with no banner lays out a 10-unit strip", 0, 10, {"hide"}},
      {"a 320x50 banner on a 1080-unit canvas", 0.15625f, 178, {"hide", "show"}},
      {"an unchanged ratio raises nothing", 0.15625f, 178, {"hide", "show"}},
      {"a banner that changes size shows again", 0.2f, 226, {"hide", "show", "show"}},
      {"the banner gone", 0, 10, {"hide", "show", "show", "hide"}},
  };
  int changes = 0;
  // No step has this ratio, so the first one counts as a change: a new area lays itself out even
  // when there is no banner. The expected counts run 1, 2, 2, 3, 4.
  float last = -1;
  for (const Step& s : steps) {
    BannerArea::HeightDevideWidth() = s.ratio;
    RunFrame();
    if (s.ratio != last) ++changes;
    last = s.ratio;
    EXPECT_FLOAT_EQ(area->sizeDelta.y, s.height) << s.what;
    EXPECT_FLOAT_EQ(ListBottom(), s.height) << s.what;
    EXPECT_FLOAT_EQ(ListTop(), top) << s.what << ": the top stays";
    EXPECT_EQ(log->seen, s.events) << s.what;
    EXPECT_EQ(sizeChanges, changes) << s.what;
  }
  EXPECT_EQ(BannerArea::ins().get(), banner);
}

TEST_F(BannerAreaTest, ACanvasTurnedUnderAnUnchangedBannerLaysTheStripOutAgainForItsWidth) {
  BannerArea::HeightDevideWidth() = 0.1f;
  RunFrame();
  // 1080 x 0.1 + 10.
  ASSERT_FLOAT_EQ(area->sizeDelta.y, 118);
  // The window turned (a sideways play's result stands upright again): the ratio stays, the canvas narrows.
  engine::Screen::SetResolution(540, 960);
  RunFrames(2);  // the canvas takes the window's size as a frame ends, the strip follows on the next
  // 540 x 0.1 + 10. The strip has to remember the width it was laid out for as well as the ratio,
  // or it would stay at 118.
  EXPECT_FLOAT_EQ(area->sizeDelta.y, 64);
  EXPECT_FLOAT_EQ(ListBottom(), 64);
  // One layout for the banner and one for the turn, although three frames have run.
  EXPECT_EQ(sizeChanges, 2);
  RunFrame();
  EXPECT_EQ(sizeChanges, 2) << "an unchanged canvas lays out nothing more";
}

TEST_F(BannerAreaTest, AHiddenAreaKeepsItsLayoutUntilShownAgain) {
  RunFrame();
  banner->Hide();
  // Changed while the area is hidden, so the new ratio has to wait without being lost.
  BannerArea::HeightDevideWidth() = 0.15625f;
  RunFrames(2);
  EXPECT_FLOAT_EQ(area->sizeDelta.y, 10);
  // This entry comes from the first frame, which had no banner; Hide itself raises no event.
  EXPECT_EQ(log->seen, std::vector<std::string>{"hide"});
  banner->Show();
  RunFrame();
  EXPECT_FLOAT_EQ(area->sizeDelta.y, 178);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(BannerAreaTest, TheBKeyLaysOutABannerATenthAsHighAsWide) {
  RunFrame();
  engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::B));
  RunFrame();
  // The key is let go before the last frame, which gives the strip a further frame to follow the
  // ratio that the press published.
  engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::B));
  RunFrame();
  EXPECT_FLOAT_EQ(BannerArea::HeightDevideWidth(), 0.1f);
  EXPECT_FLOAT_EQ(area->sizeDelta.y, 118);
}

TEST_F(BannerAreaTest, AnAreaRaisedFromTheBottomTakesItsOffsetFromItsHeight) {
  // The strip's height is 10 less this offset, so 4 units up leaves 6.
  area->anchoredPosition.y = 4;
  RunFrame();
  EXPECT_FLOAT_EQ(area->sizeDelta.y, 6) << "its top stands 10 units above its anchors";
}

TEST_F(BannerAreaTest, AScreensDockKeepsItsBottomOnTheBannersTop) {
  engine::Transform* screen = listed->parent();
  RectTransform* dock = BannerArea::DockAbove(screen);
  // The ratios go up, back to none and up further, so the dock must both shrink and grow again
  // from wherever the last step left it.
  for (const auto& [ratio, bottom] : {std::pair{0.15625f, 178.0f}, std::pair{0.0f, 10.0f}, std::pair{0.2f, 226.0f}}) {
    BannerArea::HeightDevideWidth() = ratio;
    RunFrame();
    const float dockBottom = dock->anchoredPosition.y - dock->sizeDelta.y * dock->pivot.y;
    EXPECT_FLOAT_EQ(dockBottom, bottom) << ratio;
    // The dock is stretched to the screen's top, so an offset of 0 means that edge has not moved.
    EXPECT_FLOAT_EQ(dock->anchoredPosition.y + dock->sizeDelta.y * (1 - dock->pivot.y), 0) << "its top stays";
  }
}

TEST_F(BannerAreaTest, APanelStoodAboveTheBannerKeepsItsPlaceAndEndsOnIt) {
  engine::Transform* screen = listed->parent();
  engine::GameObject* panel = engine::GameObject::CreateUI("Panel", screen);
  auto* rect = static_cast<RectTransform*>(panel->transform());
  rect->anchorMin = Vector2(0, 0);
  rect->anchorMax = Vector2(1, 1);
  rect->sizeDelta = Vector2(0, 0);
  // A later sibling makes the check on the place mean something: without it, a dock simply added
  // last would pass too.
  engine::GameObject::CreateUI("Later", screen);
  // Read before StandAbove, which gives the panel a new parent and with it a new index.
  const int place = panel->transform()->GetSiblingIndex();
  RectTransform* dock = BannerArea::StandAbove(panel, "PanelDock");
  EXPECT_EQ(panel->transform()->parent(), dock);
  EXPECT_EQ(dock->GetSiblingIndex(), place) << "drawn where the panel was";
  for (const auto& [ratio, bottom] : {std::pair{0.15625f, 178.0f}, std::pair{0.0f, 10.0f}}) {
    BannerArea::HeightDevideWidth() = ratio;
    RunFrame();
    // The panel is stretched over its dock, so its height shows the dock's: 1920 - 178 = 1742
    // under the banner and 1910 without one.
    const engine::Rect inDock = rect->rect();
    EXPECT_FLOAT_EQ(inDock.height, 1920 - bottom) << ratio;
  }
}

TEST_F(BannerAreaTest, AFittedPanelScalesDownWholeToTheRoomAWideBannerLeaves) {
  engine::GameObject* panel = WidePanel();
  auto* rect = static_cast<RectTransform*>(panel->transform());
  // The panel needs 900 units of height and is held by its top centre, so any shrinking pulls its
  // foot up.
  BannerFitFrame* fit = BannerArea::StandAboveFitted(panel, "PanelDock", 900, Vector2(0.5f, 1));
  ASSERT_NE(fit, nullptr);
  // The order from the outside in is dock, fit frame, panel. The dock follows the banner, and the
  // frame between them carries the scale.
  auto* dock = static_cast<RectTransform*>(fit->transform()->parent());
  EXPECT_EQ(dock->gameObject()->name, "PanelDock");
  EXPECT_EQ(panel->transform()->parent(), fit->transform());
  struct Case {
    const char* what;
    float ratio;
    float scale;
  };
  // The strip: 1920 x ratio + 10 units; the dock the 1080 over it.
  for (const Case& c : {Case{"no banner leaves more than the panel needs", 0, 1},
                        Case{"a banner leaves 770 of the 900 units", 0.15625f, 770.0f / 900},
                        Case{"a thin one still leaves 974", 0.05f, 1}}) {
    BannerArea::HeightDevideWidth() = c.ratio;
    RunFrames(2);
    // At 0.15625 the strip is 300 + 10 = 310 units, the dock 770 and the scale 770 / 900, about
    // 0.856. At 0.05 the dock has 974, more than needed, and the scale stops at 1 instead of
    // enlarging the panel.
    EXPECT_NEAR(fit->transform()->localScale.x, c.scale, 1e-4) << c.what;
    const engine::Rect own = engine::RectGeometry::WorldRect(rect);
    const engine::Rect room = engine::RectGeometry::WorldRect(dock);
    EXPECT_NEAR(own.yMax(), room.yMax(), 0.01) << c.what << ": its top on the dock's";
    EXPECT_GE(own.yMin(), room.yMin() - 0.01) << c.what << ": its foot clear of the banner";
    // Comparing the sums of both edges compares the centres, so the widths are free to differ.
    EXPECT_NEAR(own.xMin() + own.xMax(), room.xMin() + room.xMax(), 0.01) << c.what << ": centred across";
    // A scaled frame has to be laid out larger by the same factor: 900 units at 770 / 900 cover
    // the 770 of the dock exactly.
    EXPECT_NEAR(own.height, room.height, 0.01) << c.what << ": covering the dock still";
  }
}

TEST_F(BannerAreaTest, AFitFrameNeedingTheScreenLessAStripFollowsTheScreensHeight) {
  // A panel laid out for its canvas's whole height: a taller canvas (a window
  // near square) needs more room, so a banner scales it down sooner.
  engine::Screen::SetResolution(1920, 1080);
  auto* screen = static_cast<RectTransform*>(listed->parent());
  engine::GameObject* panel = engine::GameObject::CreateUI("Panel", screen);
  BannerFitFrame* fit = BannerArea::StandAboveFitted(panel, "PanelDock", 700, Vector2(0.5f, 0.5f));
  // This replaces the 700 given above with the screen's height less 10. With 700 the 770 units
  // under a banner would be enough and the scale would stay 1; with 1070 needed it drops to about
  // 0.72.
  fit->screenLess = 10;
  struct Case {
    const char* what;
    float screenHeight;
    float ratio;
    float scale;
  };
  // The strip: 1920 x ratio + 10 units; the dock the rest of the screen over it.
  for (const Case& c :
       {Case{"16:9, no banner: the dock is all it needs", 1080, 0, 1},
        Case{"16:9, a banner leaves 770 of 1070", 1080, 0.15625f, 770.0f / 1070}, Case{"taller, no banner", 1440, 0, 1},
        Case{"taller, a banner leaves 1130 of 1430", 1440, 0.15625f, 1130.0f / 1430}}) {
    engine::Screen::SetResolution(1920, static_cast<int>(c.screenHeight));
    // The canvas is sized along with the window, so both the room and the need follow the new
    // height: 1440 - 310 = 1130 against 1430.
    screen->sizeDelta = Vector2(1920, c.screenHeight);
    BannerArea::HeightDevideWidth() = c.ratio;
    RunFrames(2);
    EXPECT_NEAR(fit->transform()->localScale.x, c.scale, 1e-4) << c.what;
  }
}

TEST_F(BannerAreaTest, WhatStandsInAFitFrameReadsTheRoomABannerLeavesInTheFrameItComesOrGoes) {
  engine::GameObject* panel = WidePanel();
  // Made before its frame, as the hub's pages are: it lays out first at a frame's end.
  auto* reader = panel->AddComponent<FrameRoomReader>();
  BannerFitFrame* fit = BannerArea::StandAboveFitted(panel, "PanelDock", 720, Vector2(0.5f, 1));
  auto* dock = static_cast<RectTransform*>(fit->transform()->parent());
  struct Case {
    const char* what;
    float ratio;
  };
  // A rewarded advert hides the banner and it comes back as the advert closes, a frame apart.
  for (const Case& c : {Case{"the banner shown", 0.15625f}, Case{"the banner hidden", 0}, Case{"back again", 0.15625f},
                        Case{"a thick one, the frame scaled down", 0.25f}, Case{"gone", 0}}) {
    BannerArea::HeightDevideWidth() = c.ratio;
    // A single frame on purpose: the dock and the fit frame must be laid out before the reader's
    // LateUpdate, or it would read the room of the case before. At 0.25 the dock is 1080 - 490 =
    // 590 units, under the 720 needed, so the frame's scale has to be right by then too.
    RunFrame();
    const engine::Rect room = engine::RectGeometry::WorldRect(dock);
    EXPECT_NEAR(reader->read.yMax(), room.yMax(), 0.01) << c.what << ": the frame's top on the dock's";
    EXPECT_NEAR(reader->read.yMin(), room.yMin(), 0.01) << c.what << ": the frame's foot on the banner";
  }
}

TEST_F(BannerAreaTest, AWholeScreenScalesDownToTheRoomABannerLeavesInEveryShapeAndKeepsItsAreaWithout) {
  struct Case {
    const char* what;
    int width, height;
    float ratio;
    float strip;  // the area's height: width x ratio + 10, whole
  };
  // Without a banner the strip counts as 0 here, not 10: a whole screen gives up nothing for the
  // bare strip, unlike a dock.
  for (const Case& c : {Case{"tall, no banner", 1080, 1920, 0, 0}, Case{"tall, a banner", 1080, 1920, 0.15625f, 178},
                        Case{"wide, no banner", 1920, 1080, 0, 0}, Case{"wide, a banner", 1920, 1080, 0.15625f, 310}}) {
    engine::Screen::SetResolution(c.width, c.height);
    auto* screen = static_cast<RectTransform*>(listed->parent());
    screen->sizeDelta = Vector2(static_cast<float>(c.width), static_cast<float>(c.height));
    engine::Transform* frame = BannerArea::ScreenAbove(screen);
    ASSERT_NE(frame, nullptr);
    // A BACK at the screen's bottom left.
    RectTransform* foot = Rect("Foot", frame, Vector2(0, 0), Vector2(0, 0), 64);
    foot->pivot = Vector2(0, 0);
    foot->anchoredPosition = Vector2(16, 16);
    foot->sizeDelta = Vector2(150, 64);
    BannerArea::HeightDevideWidth() = c.ratio;
    RunFrames(2);
    const float full = static_cast<float>(c.height);
    // The share of the height left over: 1742 / 1920, about 0.907, for the tall screen and 770 /
    // 1080, about 0.713, for the wide one.
    const float k = (full - c.strip) / full;
    EXPECT_NEAR(frame->localScale.x, k, 1e-4) << c.what;
    EXPECT_NEAR(frame->localScale.y, k, 1e-4) << c.what;
    const engine::Rect own = engine::RectGeometry::WorldRect(static_cast<RectTransform*>(frame));
    const engine::Rect all = engine::RectGeometry::WorldRect(screen);
    EXPECT_NEAR(own.yMax(), all.yMax(), 0.01) << c.what << ": its top on the screen's";
    EXPECT_NEAR(own.yMin(), all.yMin() + c.strip, 0.01) << c.what << ": its foot on the banner";
    // Both axes shrink by k, so the frame must be laid out 1 / k wider to reach both sides: about
    // 1191 units for the tall screen's 1080.
    EXPECT_NEAR(own.width, all.width, 0.01) << c.what << ": across the screen";
    // The distance from the foot shrinks with the frame, so 16 units become about 14.5 over the
    // tall screen's banner.
    EXPECT_NEAR(engine::RectGeometry::WorldRect(foot).yMin(), all.yMin() + c.strip + 16 * k, 0.01)
        << c.what << ": the BACK as far over the banner as it stood over the foot";
    // Removes the frame's parent with the frame and the foot in it at once, so the next case
    // starts with a single new frame on the screen.
    engine::Object::DestroyImmediate(frame->parent()->gameObject());
  }
}

TEST_F(BannerAreaTest, ARaisedPanelIsDrawnOverItsScreenWhetherFittedOnADockOrNot) {
  engine::Transform* screen = listed->parent();
  engine::GameObject* fitted = engine::GameObject::CreateUI("Fitted", screen);
  engine::Transform* dock =
      BannerArea::StandAboveFitted(fitted, "FittedDock", 900, Vector2(0.5f, 0.5f))->transform()->parent();
  engine::GameObject* bare = engine::GameObject::CreateUI("Bare", screen);
  // Made last, so neither panel is on top before it is raised.
  engine::GameObject::CreateUI("Later", screen);
  // The call gets the panel but has to move the dock: reordering the panel inside its fit frame
  // would leave it drawn under the later siblings.
  BannerArea::RaiseOverSiblings(fitted->transform());
  EXPECT_EQ(dock->GetSiblingIndex(), screen->childCount() - 1) << "the dock, with the panel on it";
  BannerArea::RaiseOverSiblings(bare->transform());
  EXPECT_EQ(bare->transform()->GetSiblingIndex(), screen->childCount() - 1);
  EXPECT_EQ(fitted->transform()->parent()->parent(), dock) << "the fitted panel stays on its dock";
}

// A screen's dock ends on the drawn banner's top pixel whatever the two
// canvases' scales: under a banner the bare strip is measured in the
// banner's canvas.
TEST_F(BannerAreaTest, AScreensDockMeetsTheDrawnBannerToThePixelAtEveryCanvasScale) {
  auto scaled = [](const std::string& name, Vector2 reference, float match) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = reference;
    // A match of 0 scales by width alone, 1 by height alone and 0.5 by the geometric mean of both,
    // so the three canvases below drift apart as the window changes shape.
    scaler->matchWidthOrHeight = match;
    return canvas;
  };
  engine::Canvas* drawn = scaled("Drawn", Vector2(450, 800), 0.5f);
  RectTransform* strip = Rect("DrawnArea", drawn->transform(), Vector2(0, 0), Vector2(1, 0), 10);
  strip->gameObject()->AddComponent<BannerArea>();
  // Docks on other canvases have to convert the strip's 10 units with this canvas's scale, not
  // with their own.
  BannerArea::MeasureBareStripIn(drawn);
  engine::Canvas* tall = scaled("Tall", Vector2(720, 1280), 0);
  RectTransform* tallDock = BannerArea::DockAbove(tall->transform());
  engine::Canvas* large = scaled("Large", Vector2(1080, 1920), 1);
  RectTransform* largeDock = BannerArea::DockAbove(large->transform());
  auto bottomPixels = [](RectTransform* r, engine::Canvas* c) {
    // Offsets in different canvases compare only as pixels, hence the scale factor.
    return (r->anchoredPosition.y - r->sizeDelta.y * r->pivot.y) * c->scaleFactor();
  };
  struct Case {
    int width, height;
    float ratio;
  };
  // At 360x640 with 0.15625 the scales are 0.8, 0.5 and 1/3. The banner is 56.25 pixels and the
  // strip 10 x 0.8 = 8, together 64.25, cut to 64. That one edge is 80 units in the drawn canvas,
  // 128 in the tall one and 192 in the large one. At 800x1000 no window side matches the
  // references' shape, so the scales no longer keep a fixed proportion.
  for (const Case& c : {Case{360, 640, 0}, Case{360, 640, 0.15625f}, Case{450, 800, 0}, Case{450, 800, 0.15625f},
                        Case{450, 800, 0.1f}, Case{1080, 1920, 0.15625f}, Case{800, 1000, 0.1f}, Case{1280, 720, 0},
                        Case{1280, 720, 0.15625f}, Case{1920, 1080, 0.05f}}) {
    engine::Screen::SetResolution(c.width, c.height);
    BannerArea::HeightDevideWidth() = c.ratio;
    RunFrames(2);
    const std::string what =
        std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.ratio);
    if (c.ratio <= 0) {
      // Nothing drawn: each screen keeps the 10 units of its own canvas it was laid out on.
      for (RectTransform* dock : {tallDock, largeDock})
        EXPECT_FLOAT_EQ(dock->anchoredPosition.y - dock->sizeDelta.y * dock->pivot.y, BannerArea::kBareStrip)
            << what << ": " << dock->parent()->gameObject()->name;
      continue;
    }
    const float top = strip->sizeDelta.y * drawn->scaleFactor();
    const float exact = static_cast<float>(c.width) * c.ratio + BannerArea::kBareStrip * drawn->scaleFactor();
    EXPECT_LE(top, exact + 1e-3) << what << ": cut down";
    // Together with the check above this allows exactly one whole pixel: cutting down passes,
    // rounding up or dropping a full pixel fails.
    EXPECT_GT(top, exact - 1) << what << ": to the whole pixel under it";
    EXPECT_NEAR(top, std::round(top), 1e-3) << what;
    EXPECT_NEAR(bottomPixels(tallDock, tall), top, 1e-3) << what << ": the 720-unit screen's dock";
    EXPECT_NEAR(bottomPixels(largeDock, large), top, 1e-3) << what << ": the 1080-unit screen's dock";
  }
}

TEST_F(BannerAreaTest, ACoverReachesOnUnderTheBannerItsTopKept) {
  // Growing a rectangle moves its edges according to its pivot, so the same growth needs a
  // different shift for each of these.
  for (const float pivot : {0.5f, 0.0f, 1.0f}) {
    RectTransform* cover = Rect("Cover", listed, Vector2(0, 0), Vector2(1, 1), 0);
    cover->pivot = Vector2(0.5f, pivot);
    // Off zero, so a cover whose top is snapped to its anchor fails. Grown by 1920 at pivot 0.5,
    // the position has to drop by 960 to -940 for the top to stay at 20.
    cover->anchoredPosition = Vector2(0, 20);
    const engine::Rect before = cover->rect();
    const float top = cover->anchoredPosition.y + cover->sizeDelta.y * (1 - pivot);
    BannerArea::ReachUnder(cover);
    EXPECT_FLOAT_EQ(cover->anchoredPosition.y + cover->sizeDelta.y * (1 - pivot), top) << pivot;
    // 1920 is the full height of the fixture's canvas.
    EXPECT_GE(cover->rect().height - before.height, 1920) << pivot << ": past any banner";
  }
}

TEST_F(BannerAreaTest, AScreenPointMeetsTheWorldPlaneInFrontOfTheCameraOnly) {
  engine::GameObject* eye = Create("Eye");
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->transform()->set_position(Vector3(1, 2, -10));
  const Vector3 centre(static_cast<float>(camera->pixelWidth()) / 2, static_cast<float>(camera->pixelHeight()) / 2, 0);
  // The ray through the middle of the view runs straight ahead from (1, 2, -10), so it meets the
  // plane z = 0 at the camera's own x and y.
  const Vector3 hit = BannerArea::ScreenToWorldInOtherCamera(centre, *camera);
  EXPECT_NEAR(hit.z, 0, 1e-4);
  EXPECT_NEAR(hit.x, 1, 1e-3);
  EXPECT_NEAR(hit.y, 2, 1e-3);
  eye->transform()->set_position(Vector3(1, 2, 10));  // the plane behind it
  // The line through the camera still crosses the plane at (1, 2, 0), but behind the view. The
  // zero vector shows that this backward crossing is not taken as a hit.
  const Vector3 none = BannerArea::ScreenToWorldInOtherCamera(centre, *camera);
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(none.z, 0);
}

}  // namespace
}  // namespace game
