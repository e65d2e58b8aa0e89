#include "ui/toolkit/CanvasAspect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/play/scene/PanelLooks.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

using engine::RectTransform;
using engine::Vector2;

class WideFrameTest : public EngineTest {
 protected:
  static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
  static void ExpectAt(RectTransform* r, Vector2 at, Vector2 size, const char* why) {
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, at.x) << why;
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, at.y) << why;
    EXPECT_FLOAT_EQ(r->sizeDelta.x, size.x) << why;
    EXPECT_FLOAT_EQ(r->sizeDelta.y, size.y) << why;
  }
};

// The holder stands for a canvas of a 720 x 1280 reference: 2276 x 1280 units
// in an 800 x 450 window, 1707 x 1280 in an 800 x 600 one.
TEST_F(WideFrameTest, PartsTakeTheirWideSpotsAndPanelsFitTheFrameUntilTheWindowStandsTallAgain) {
  GameObject* holder = GameObject::CreateUI("Holder");
  GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
  StretchRect(screen);
  GameObject* part = GameObject::CreateUI("Part", screen->transform());
  PlaceRect(part, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {420, 70});
  GameObject* panel = GameObject::CreateUI("Panel", screen->transform());
  StretchRect(panel);
  auto* frame = screen->AddComponent<WideFrame>();
  frame->wideHeight = 720;
  frame->wideWidth = 1280;
  screen->AddComponent<ShapeRects>()->Add(
      part, {.at = {330, -24}, .size = Vector2(420, 70), .anchorMin = Vector2(0, 1), .anchorMax = Vector2(0, 1)});
  frame->Fit(panel, 940);

  Rect(holder)->sizeDelta = Vector2(2276, 1280);
  Screen::SetResolution(800, 450);
  RunFrame();
  EXPECT_NEAR(Rect(screen)->localScale.x, 1280.0f / 720, 1e-4);
  EXPECT_NEAR(Rect(screen)->sizeDelta.y, 720, 1e-2);
  ExpectAt(Rect(part), {330, -24}, {420, 70}, "wide, the part stands at its wide spot");
  EXPECT_FLOAT_EQ(Rect(part)->anchorMin.x, 0);
  const float shrink = 720.0f / 940;
  EXPECT_NEAR(Rect(panel)->localScale.x, shrink, 1e-4) << "the panel's 940 units fit the frame's 720";
  EXPECT_NEAR(Rect(panel)->rect().height * shrink, 720, 0.5f) << "shrunk, the panel still covers the frame";
  EXPECT_NEAR(Rect(panel)->rect().width * shrink, Rect(screen)->sizeDelta.x, 0.5f);

  // Near square, the frame keeps its least width and grows taller: the panel fits as it is.
  Rect(holder)->sizeDelta = Vector2(1707, 1280);
  Screen::SetResolution(800, 600);
  RunFrame();
  EXPECT_NEAR(Rect(screen)->sizeDelta.x, 1280, 1);
  EXPECT_NEAR(Rect(screen)->sizeDelta.y, 960, 1);
  EXPECT_FLOAT_EQ(Rect(panel)->localScale.x, 1);

  Rect(holder)->sizeDelta = Vector2(720, 1280);
  Screen::SetResolution(450, 800);
  RunFrame();
  EXPECT_FLOAT_EQ(Rect(screen)->localScale.x, 1);
  ExpectAt(Rect(part), {0, -24}, {420, 70}, "tall, the part is back where it was built");
  EXPECT_FLOAT_EQ(Rect(part)->anchorMin.x, 0.5f);
  EXPECT_FLOAT_EQ(Rect(panel)->localScale.x, 1);
  ExpectAt(Rect(panel), {0, 0}, {0, 0}, "tall, the panel stretches as built");
}

// A frame on a holder that follows the mean of the window's sides (a 720 x
// 1280 reference matched half way: 1108 x 831 units at 1024 x 768): only with
// `shrinkToWidth` does it scale down to keep its 16:9 width, and with
// `tallHeight` its tall layout scales down to a square holder's height.
TEST_F(WideFrameTest, AFrameShrinksToANarrowHoldersWidthOnlyWhenAskedTo) {
  for (const bool shrink : {false, true}) {
    SCOPED_TRACE(shrink ? "shrinks to the width" : "as before");
    GameObject* holder = GameObject::CreateUI("Holder");
    GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
    StretchRect(screen);
    auto* frame = screen->AddComponent<WideFrame>();
    frame->shrinkToWidth = shrink;
    frame->tallHeight = shrink ? 1280 : 0;

    Rect(holder)->sizeDelta = Vector2(1108, 831);
    Screen::SetResolution(1024, 768);
    RunFrame();
    const float k = shrink ? 1108.0f / (720.0f * 16 / 9 - 0.5f) : 1;
    EXPECT_NEAR(Rect(screen)->localScale.x, k, 1e-4);
    EXPECT_NEAR(Rect(screen)->sizeDelta.x, 1108 / k, 0.5f);
    EXPECT_NEAR(Rect(screen)->sizeDelta.y * k, 831, 0.5f) << "it still covers its holder";

    // Wide enough for the frame, the flag changes nothing.
    Rect(holder)->sizeDelta = Vector2(1280, 720);
    Screen::SetResolution(800, 450);
    RunFrame();
    EXPECT_NEAR(Rect(screen)->localScale.x, 1, 1e-3);

    Rect(holder)->sizeDelta = Vector2(960, 960);
    Screen::SetResolution(700, 700);
    RunFrame();
    EXPECT_NEAR(Rect(screen)->localScale.x, shrink ? 960.0f / 1280 : 1, 1e-4);
    engine::Object::DestroyImmediate(holder);
  }
}

// A frame that keeps its tall layout below 5:4: in a 620 x 560 window its
// pieces stay where they were built and the frame is 880 units wide, its
// type larger than the wide layout's 1280 would set it; at 4:3 and 16:9 it
// turns wide as before, and in a tall window its width is the canvas's.
TEST_F(WideFrameTest, AFrameTallBelowAnAspectKeepsItsTallPlacesNearSquare) {
  GameObject* holder = GameObject::CreateUI("Holder");
  GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
  StretchRect(screen);
  GameObject* part = GameObject::CreateUI("Part", screen->transform());
  PlaceRect(part, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {420, 70});
  auto* frame = screen->AddComponent<WideFrame>();
  frame->wideWidth = 1280;
  frame->tallBelowAspect = 1.25f;
  frame->tallWidth = 880;
  screen->AddComponent<ShapeRects>()->Add(part, {.at = {330, -24}, .anchorMin = Vector2(0, 1)});
  struct Case {
    int width, height;
    Vector2 holder;
    bool wide;
    float frameWidth;
  };
  for (const Case& c : {Case{620, 560, {1417, 1280}, false, 880}, Case{800, 600, {1707, 1280}, true, 1280},
                        Case{800, 450, {2276, 1280}, true, 2276 * 720.0f / 1280},
                        Case{450, 800, {720, 1280}, false, 720}, Case{768, 1024, {960, 1280}, false, 960}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(frame->WideFor(c.width, c.height), c.wide);
    Rect(holder)->sizeDelta = c.holder;
    Screen::SetResolution(c.width, c.height);
    RunFrame();
    EXPECT_NEAR(Rect(screen)->sizeDelta.x, c.frameWidth, 1);
    EXPECT_NEAR(Rect(screen)->sizeDelta.x * Rect(screen)->localScale.x, c.holder.x, 1) << "covering its holder";
    EXPECT_FLOAT_EQ(Rect(part)->anchoredPosition.x, c.wide ? 330 : 0);
    EXPECT_FLOAT_EQ(Rect(part)->anchorMin.x, c.wide ? 0 : 0.5f);
  }
  engine::Object::DestroyImmediate(holder);
}

// A canvas with a near-square reference takes it where it draws the screen
// larger than its (turned) portrait one, and its pieces take their
// near-square places there; elsewhere the tall or the wide ones as before.
TEST_F(WideFrameTest, ACanvasTakesItsNearSquareReferenceAndPlacesWhereTheyDrawLarger) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->referenceResolution = Vector2(720, 1280);
  auto* aspect = canvas->AddComponent<ReferenceFollowsAspect>();
  aspect->nearSquare = Vector2(1080, 910);
  GameObject* area = GameObject::CreateUI("Area", canvas->transform());
  StretchRect(area);
  GameObject* part = GameObject::CreateUI("Part", area->transform());
  PlaceRect(part, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -24}, {330, 50});
  auto* places = area->AddComponent<ShapeRects>();
  places->Add("Part", {.at = {400, -24}});
  places->AddNearSquare(
      "Part",
      {.at = {-344, 0}, .size = Vector2(330, 54), .anchorMin = Vector2(0.5f, 0.9f), .anchorMax = Vector2(0.5f, 0.9f)});
  enum Shape { tall, wide, square };
  struct Case {
    int width, height;
    Shape shape;
  };
  for (const Case& c : {Case{450, 800, tall}, Case{1080, 1920, tall}, Case{800, 450, wide}, Case{1280, 600, wide},
                        Case{620, 560, square}, Case{1024, 768, square}, Case{560, 620, square}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(aspect->NearSquareFor(c.width, c.height), c.shape == square);
    Screen::SetResolution(c.width, c.height);
    RunFrame();
    const Vector2 reference = c.shape == square ? Vector2(1080, 910)
                              : c.shape == wide ? Vector2(1280, 720)
                                                : Vector2(720, 1280);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, reference.x);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, reference.y);
    EXPECT_FLOAT_EQ(Rect(part)->anchoredPosition.x, c.shape == square ? -344 : c.shape == wide ? 400 : 0);
    EXPECT_FLOAT_EQ(Rect(part)->anchorMin.y, c.shape == square ? 0.9f : 1);
    EXPECT_FLOAT_EQ(Rect(part)->sizeDelta.y, c.shape == square ? 54 : 50);
  }
  // Without a near-square reference the window near square keeps the wide layout.
  aspect->nearSquare = Vector2(0, 0);
  Screen::SetResolution(620, 560);
  RunFrame();
  EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1280);
  EXPECT_FLOAT_EQ(Rect(part)->anchoredPosition.x, 400);
  engine::Object::DestroyImmediate(canvas);
}

// A canvas scaled by its height and laid out as wide as its 1080 x 1920
// reference: a tall window narrower than 9:16 scales it by its width instead,
// so all of the reference's width stays on the screen; any other shape, and
// a canvas that does not ask, keep the height.
TEST_F(WideFrameTest, ANarrowTallWindowScalesACanvasByItsWidthWhenItAsks) {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  auto* aspect = canvas->AddComponent<ReferenceFollowsAspect>();
  aspect->portrait = Vector2(1080, 1920);
  aspect->narrowFollowsWidth = true;
  struct Case {
    int width, height;
    bool narrow;
  };
  for (const Case& c : {Case{360, 780, true}, Case{450, 800, false}, Case{360, 640, false}, Case{720, 1600, true},
                        Case{800, 450, false}, Case{360, 780, true}, Case{1080, 1920, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height);
    RunFrame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.narrow ? 0 : 1);
    if (c.height > c.width) {
      const float units =
          static_cast<float>(c.width) / scaler->ScaleFor(static_cast<float>(c.width), static_cast<float>(c.height));
      EXPECT_GE(units, 1080 - 0.5f);
    }
  }
  aspect->narrowFollowsWidth = false;
  Screen::SetResolution(360, 780);
  RunFrame();
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
  EXPECT_LT(360 / scaler->ScaleFor(360, 780), 1000);  // the 1000 units wide box cut at both sides
  engine::Object::DestroyImmediate(canvas);
}

// Near square the tall frame can take places of its own and a least height:
// at 620 x 560 the 880 units wide frame would be 795 tall, so it grows to
// 890 by 985 and its pieces stand at their near-square places (a piece with
// none stays as built, one with only a near-square place keeps its own when
// wide); 4:3 takes the wide places and a tall window the built ones again.
TEST_F(WideFrameTest, ANearSquareFrameTakesItsOwnPlacesAndItsLeastHeight) {
  GameObject* holder = GameObject::CreateUI("Holder");
  GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
  StretchRect(screen);
  GameObject* both = GameObject::CreateUI("Both", screen->transform());
  PlaceRect(both, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-170, 30}, {300, 90});
  GameObject* squareOnly = GameObject::CreateUI("SquareOnly", screen->transform());
  PlaceRect(squareOnly, {0.5f, 0}, {0.5f, 1}, {0.5f, 1}, {0, -340}, {680, -554});
  GameObject* wideOnly = GameObject::CreateUI("WideOnly", screen->transform());
  PlaceRect(wideOnly, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {420, 70});
  auto* frame = screen->AddComponent<WideFrame>();
  frame->wideWidth = 1280;
  frame->tallBelowAspect = 1.25f;
  frame->tallWidth = 880;
  frame->tallLeastHeight = 890;
  auto* places = screen->AddComponent<ShapeRects>();
  places->Add("Both", {.at = {280, 140}, .anchorMin = Vector2(0, 0), .anchorMax = Vector2(0, 0)});
  places->AddNearSquare("Both", {.at = {-20, -240},
                                 .size = Vector2(300, 70),
                                 .anchorMin = Vector2(1, 1),
                                 .anchorMax = Vector2(1, 1),
                                 .pivot = Vector2(1, 0.5f)});
  places->AddNearSquare("SquareOnly", {.at = {0, -340}, .size = Vector2(680, -434)});
  places->Add(wideOnly, {330, -24}, {420, 70});
  struct Case {
    int width, height;
    Vector2 holder;
    const char* shape;
    Vector2 frame;
  };
  for (const Case& c :
       {Case{620, 560, {1417, 1280}, "near square", {985, 890}}, Case{800, 600, {1707, 1280}, "wide", {1280, 960}},
        Case{450, 800, {720, 1280}, "tall", {720, 1280}}, Case{620, 560, {1417, 1280}, "near square", {985, 890}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.shape);
    const std::string shape = c.shape;
    EXPECT_EQ(frame->NearSquareFor(c.width, c.height), shape == "near square");
    Rect(holder)->sizeDelta = c.holder;
    Screen::SetResolution(c.width, c.height);
    RunFrame();
    EXPECT_NEAR(Rect(screen)->sizeDelta.x, c.frame.x, 1);
    EXPECT_NEAR(Rect(screen)->sizeDelta.y, c.frame.y, 1);
    if (shape == "near square") {
      ExpectAt(Rect(both), {-20, -240}, {300, 70}, "at its near-square place");
      EXPECT_FLOAT_EQ(Rect(both)->anchorMin.y, 1);
      EXPECT_FLOAT_EQ(Rect(both)->pivot.x, 1);
      ExpectAt(Rect(squareOnly), {0, -340}, {680, -434}, "at its near-square place");
      ExpectAt(Rect(wideOnly), {0, -24}, {420, 70}, "no near-square place: as built");
    } else if (shape == "wide") {
      ExpectAt(Rect(both), {280, 140}, {300, 90}, "at its wide place, its built size");
      EXPECT_FLOAT_EQ(Rect(both)->anchorMin.x, 0);
      EXPECT_FLOAT_EQ(Rect(both)->pivot.x, 0.5f) << "the wide place gives no pivot: the built one";
      ExpectAt(Rect(squareOnly), {0, -340}, {680, -554}, "no wide place: as built");
      ExpectAt(Rect(wideOnly), {330, -24}, {420, 70}, "at its wide place");
    } else {
      ExpectAt(Rect(both), {-170, 30}, {300, 90}, "as built");
      EXPECT_FLOAT_EQ(Rect(both)->anchorMin.x, 0.5f);
      EXPECT_FLOAT_EQ(Rect(both)->anchorMin.y, 0);
      EXPECT_FLOAT_EQ(Rect(both)->pivot.x, 0.5f);
      ExpectAt(Rect(squareOnly), {0, -340}, {680, -554}, "as built");
      ExpectAt(Rect(wideOnly), {0, -24}, {420, 70}, "as built");
    }
  }
  engine::Object::DestroyImmediate(holder);
}

// A frame kept 1280 wide in a window near square (800 x 600) grows to 960
// units: centred when taller, the pieces placed for its 720 stand as in a
// 720 frame at its middle, each by its anchor; a stretched one keeps
// covering it. Otherwise they stand under its top, as placed.
TEST_F(WideFrameTest, ACentredFrameTallerThanItsHeightHoldsItsPiecesAtItsMiddle) {
  for (const bool centred : {true, false}) {
    SCOPED_TRACE(centred ? "centred" : "not centred");
    GameObject* holder = GameObject::CreateUI("Holder");
    GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
    StretchRect(screen);
    GameObject* top = GameObject::CreateUI("Top", screen->transform());
    PlaceRect(top, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -200}, {300, 80});
    GameObject* foot = GameObject::CreateUI("Foot", screen->transform());
    PlaceRect(foot, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {300, 80});
    GameObject* middle = GameObject::CreateUI("Middle", screen->transform());
    PlaceRect(middle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80});
    GameObject* cover = GameObject::CreateUI("Cover", screen->transform());
    StretchRect(cover);
    auto* frame = screen->AddComponent<WideFrame>();
    frame->wideWidth = 1280;
    frame->centreWhenTaller = centred;
    screen->AddComponent<ShapeRects>()->Add(
        std::vector<WideSpot>{{"Top", {-300, -100}}, {"Foot", {300, 60}}, {"Middle", {0, 20}}, {"Cover", {0, 0}}});

    Rect(holder)->sizeDelta = Vector2(2276, 1280);
    Screen::SetResolution(800, 450);
    RunFrame();
    ExpectAt(Rect(top), {-300, -100}, {300, 80}, "16:9, the frame is 720 tall: as placed");
    ExpectAt(Rect(foot), {300, 60}, {300, 80}, "16:9");

    Rect(holder)->sizeDelta = Vector2(1707, 1280);
    Screen::SetResolution(800, 600);
    RunFrame();
    ASSERT_NEAR(Rect(screen)->sizeDelta.y, 960, 1);
    const float half = centred ? (Rect(screen)->sizeDelta.y - 720) / 2 : 0;
    EXPECT_NEAR(Rect(top)->anchoredPosition.y, -100 - half, 1e-3) << "down from the top";
    EXPECT_NEAR(Rect(foot)->anchoredPosition.y, 60 + half, 1e-3) << "up from the foot";
    EXPECT_FLOAT_EQ(Rect(middle)->anchoredPosition.y, 20);
    ExpectAt(Rect(cover), {0, 0}, {0, 0}, "stretched, it covers the frame still");
    EXPECT_FLOAT_EQ(frame->ExtraHeight(), 2 * half);

    Rect(holder)->sizeDelta = Vector2(720, 1280);
    Screen::SetResolution(450, 800);
    RunFrame();
    ExpectAt(Rect(top), {0, -200}, {300, 80}, "tall, back where it was built");
    ExpectAt(Rect(foot), {0, 200}, {300, 80}, "tall");
    engine::Object::DestroyImmediate(holder);
  }
}

// Spread in a frame 960 units tall (an 800 x 600 window), the pieces stand
// apart about its middle until the outermost reach `head` under its top and
// `foot` over its foot, the whole moved up or down to stand in that room, a
// growing card taller by as much; at 16:9 and tall they stand as placed.
TEST_F(WideFrameTest, SpreadPiecesReachTheFramesHeadAndFootAndAGrowingCardGrows) {
  GameObject* holder = GameObject::CreateUI("Holder");
  GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
  StretchRect(screen);
  GameObject* top = GameObject::CreateUI("Top", screen->transform());
  PlaceRect(top, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -200}, {300, 80});
  GameObject* foot = GameObject::CreateUI("Foot", screen->transform());
  PlaceRect(foot, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {300, 80});
  GameObject* card = GameObject::CreateUI("Card", screen->transform());
  PlaceRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
  auto* frame = screen->AddComponent<WideFrame>();
  frame->wideWidth = 1280;
  frame->centreWhenTaller = true;
  auto* places = screen->AddComponent<ShapeRects>();
  // In the 720 frame: Top's centre 260 over the middle, Foot's 280 under it.
  places->Add(std::vector<WideSpot>{{"Top", {-300, -100}}, {"Foot", {300, 40}}, {"Card", {0, 20}}});
  std::vector<std::pair<float, float>> heard;
  places->spread = ShapeRects::Spread{10, 50, {"Card"}, [&heard](float by, float up) { heard.emplace_back(by, up); }};

  Rect(holder)->sizeDelta = Vector2(2276, 1280);
  Screen::SetResolution(800, 450);
  RunFrame();
  ExpectAt(Rect(top), {-300, -100}, {300, 80}, "16:9: as placed");
  ExpectAt(Rect(card), {0, 20}, {300, 200}, "16:9");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.back(), std::make_pair(1.0f, 0.0f));

  Rect(holder)->sizeDelta = Vector2(1707, 1280);
  Screen::SetResolution(800, 600);
  RunFrame();
  ASSERT_NEAR(Rect(screen)->sizeDelta.y, 960, 1);
  ASSERT_EQ(heard.size(), 2u);
  const auto [by, up] = heard.back();
  // Top's top and Foot's foot take the room between head and foot: 960 - 60 units.
  EXPECT_NEAR(by, (900.0f - 40 - 40) / (260 + 280), 1e-3);
  EXPECT_NEAR(-Rect(top)->anchoredPosition.y - 40, 50, 1e-2) << "Top's top under the frame's";
  EXPECT_NEAR(Rect(foot)->anchoredPosition.y, 10, 1e-2) << "Foot's foot over the frame's";
  EXPECT_NEAR(Rect(card)->sizeDelta.y, 200 * by, 1e-2) << "the card grown";
  EXPECT_NEAR(Rect(card)->anchoredPosition.y, 20 * by + up, 1e-2) << "its middle moved as a centre is";
  EXPECT_FLOAT_EQ(Rect(top)->sizeDelta.y, 80) << "a piece not growing keeps its height";

  Rect(holder)->sizeDelta = Vector2(720, 1280);
  Screen::SetResolution(450, 800);
  RunFrame();
  ExpectAt(Rect(top), {0, -200}, {300, 80}, "tall, back where it was built");
  ExpectAt(Rect(card), {0, 0}, {300, 200}, "tall");
  EXPECT_EQ(heard.back(), std::make_pair(1.0f, 0.0f));
  engine::Object::DestroyImmediate(holder);
}

// A panel on a dock whose foot a banner raises, as the shooting list's gun
// chooser: it fits the room the dock leaves, each time that room changes,
// with the window's size unchanged, and covers the dock still.
TEST_F(WideFrameTest, APanelOnADockFitsTheRoomTheDockLeavesAsABannerComesAndGoes) {
  GameObject* holder = GameObject::CreateUI("Holder");
  Rect(holder)->sizeDelta = Vector2(2276, 1280);
  GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
  StretchRect(screen);
  GameObject* dock = GameObject::CreateUI("Dock", screen->transform());
  StretchRect(dock);
  GameObject* panel = GameObject::CreateUI("Panel", dock->transform());
  StretchRect(panel);
  auto* frame = screen->AddComponent<WideFrame>();
  frame->wideHeight = 720;
  frame->wideWidth = 1280;
  frame->Fit(panel, 940);
  Screen::SetResolution(800, 450);
  for (const float banner : {0.0f, 208.0f, 120.0f, 0.0f}) {
    SCOPED_TRACE(banner);
    // The dock's foot stands on the banner; its top stays.
    Rect(dock)->sizeDelta = Vector2(0, -banner);
    Rect(dock)->anchoredPosition = Vector2(0, banner / 2);
    RunFrame();
    const float room = 720 - banner;
    const float scale = room / 940;
    EXPECT_NEAR(Rect(panel)->localScale.y, scale, 1e-4);
    EXPECT_NEAR(Rect(panel)->rect().height * scale, room, 0.5f) << "it covers the dock";
    EXPECT_NEAR(Rect(panel)->rect().width * scale, 1280, 0.5f);
  }
}

// A frame that keeps its tall layout below 5:4 (the free-play list): in a
// 620 x 560 window a panel on its dock shrinks to the dock's room only with
// `fitsNearSquare`; in a tall window with room enough it stays whole.
TEST_F(WideFrameTest, NearSquareAPanelFitsItsRoomOnlyWhenTheFrameAsks) {
  for (const bool fits : {false, true}) {
    SCOPED_TRACE(fits ? "fits near square" : "as before");
    GameObject* holder = GameObject::CreateUI("Holder");
    GameObject* screen = GameObject::CreateUI("Screen", holder->transform());
    StretchRect(screen);
    GameObject* panel = GameObject::CreateUI("Panel", screen->transform());
    StretchRect(panel);
    auto* frame = screen->AddComponent<WideFrame>();
    frame->wideHeight = 720;
    frame->wideWidth = 1280;
    frame->tallBelowAspect = 1.25f;
    frame->fitsNearSquare = fits;
    frame->Fit(panel, 940);

    Rect(holder)->sizeDelta = Vector2(985, 890);
    Screen::SetResolution(620, 560);
    RunFrame();
    EXPECT_NEAR(Rect(panel)->localScale.y, fits ? 890.0f / 940 : 1, 1e-4);
    EXPECT_NEAR(Rect(panel)->rect().height * Rect(panel)->localScale.y, 890, 0.5f) << "it covers the frame";

    Rect(holder)->sizeDelta = Vector2(720, 1280);
    Screen::SetResolution(450, 800);
    RunFrame();
    EXPECT_FLOAT_EQ(Rect(panel)->localScale.y, 1);
    engine::Object::DestroyImmediate(holder);
  }
}

}  // namespace
}  // namespace game
