// The pieces of a tall screen taking their places in a wide window and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Screen;
using engine::Transform;
using engine::Vector2;

class ShapeRectsTest : public engine::EngineTest {
 protected:
  static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
  static RectTransform* Child(GameObject* parent, const std::string& path) {
    return static_cast<RectTransform*>(parent->transform()->Find(path));
  }
  static GameObject* Box(Transform* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Rect(go)->anchorMin = Rect(go)->anchorMax = Rect(go)->pivot = Vector2(0.5f, 0);
    Rect(go)->anchoredPosition = at;
    Rect(go)->sizeDelta = size;
    return go;
  }
  static void Expect(RectTransform* r, Vector2 at, Vector2 size) {
    EXPECT_EQ(r->anchoredPosition, at) << r->gameObject()->name;
    EXPECT_EQ(r->sizeDelta, size) << r->gameObject()->name;
  }
};

// Each rect stands at its wide place while the window is wider than tall and
// back at the place it was built at otherwise; onShape hears each turn once,
// and a rect added once the places are laid out still takes its wide place.
TEST_F(ShapeRectsTest, RectsFollowTheWindowsShapeBothWays) {
  Screen::SetResolution(800, 450);
  GameObject* screen = GameObject::CreateUI("Screen");
  GameObject* card = Box(screen->transform(), "Card", {0, 330}, {660, 300});
  auto* places = screen->AddComponent<ShapeRects>();
  std::vector<bool> turns;
  places->onShape = [&](bool wide) { turns.push_back(wide); };
  places->Add(card, {.at = {20, -40},
                     .size = Vector2(600, 280),
                     .anchorMin = Vector2(0, 1),
                     .anchorMax = Vector2(0, 1),
                     .pivot = Vector2(0, 1),
                     .scale = 0.5f});
  RunFrame();
  EXPECT_EQ(Rect(card)->anchorMin, Vector2(0, 1));
  EXPECT_EQ(Rect(card)->pivot, Vector2(0, 1));
  Expect(Rect(card), {20, -40}, {600, 280});
  EXPECT_FLOAT_EQ(Rect(card)->localScale.x, 0.5f);

  GameObject* late = Box(screen->transform(), "Late", {0, 100}, {300, 76});
  places->Add(late, {-330, 150}, {280, 76});
  RunFrame();
  Expect(Rect(late), {-330, 150}, {280, 76});
  EXPECT_EQ(Rect(late)->anchorMin, Vector2(0.5f, 0)) << "the same anchors as built";

  Screen::SetResolution(450, 800);
  RunFrame();
  RunFrame();
  EXPECT_EQ(Rect(card)->anchorMin, Vector2(0.5f, 0));
  EXPECT_EQ(Rect(card)->pivot, Vector2(0.5f, 0));
  Expect(Rect(card), {0, 330}, {660, 300});
  EXPECT_FLOAT_EQ(Rect(card)->localScale.x, 1);
  Expect(Rect(late), {0, 100}, {300, 76});
  // Told at each turn and when the late rect laid the places out again, not at every frame.
  EXPECT_EQ(turns, (std::vector<bool>{true, true, false}));
}

// A piece placed again (a mode's screen moving a part of the screen it is
// built on) stands at its last wide place, and back at its built place when
// the window turns tall, whether it is named by path or held by a handle.
TEST_F(ShapeRectsTest, APiecePlacedAgainTakesTheLastPlaceAndKeepsItsBuiltOne) {
  for (const bool byPath : {true, false}) {
    SCOPED_TRACE(byPath ? "by path" : "by handle");
    Screen::SetResolution(800, 450);
    GameObject* screen = GameObject::CreateUI("Screen");
    GameObject* button = Box(screen->transform(), "Button", {0, 30}, {300, 90});
    auto* places = screen->AddComponent<ShapeRects>();
    auto place = [&](Vector2 at, Vector2 size) {
      if (byPath) places->Add("Button", {.at = at, .size = size});
      else places->Add(button, at, size);
    };
    place({280, 140}, {300, 90});
    place({145, 30}, {260, 90});
    RunFrame();
    Expect(Rect(button), {145, 30}, {260, 90});

    Screen::SetResolution(450, 800);
    RunFrame();
    Expect(Rect(button), {0, 30}, {300, 90});
    Screen::SetResolution(800, 450);
    RunFrame();
    Expect(Rect(button), {145, 30}, {260, 90});
    engine::Object::DestroyImmediate(screen);
  }
}

// A list shortened for a card that comes while the screen shows, already laid
// out: its tall place moves at once and stays moved after a trip through the
// wide layout, which keeps its own place; whether the tall place was laid out
// yet or not, the shift counts once.
TEST_F(ShapeRectsTest, AShiftedTallPlaceHoldsThroughTheWindowsTurns) {
  for (const bool laidOut : {true, false}) {
    SCOPED_TRACE(laidOut ? "laid out before" : "shifted before any layout");
    Screen::SetResolution(450, 800);
    GameObject* screen = GameObject::CreateUI("Screen");
    GameObject* list = Box(screen->transform(), "List", {0, 10}, {440, 580});
    auto* places = screen->AddComponent<ShapeRects>();
    places->Add("List", {.at = {200, 0}, .size = Vector2(440, 440)});
    if (laidOut) RunFrame();
    places->ShiftTall("List", {0, 70}, {0, -140});
    Expect(Rect(list), {0, 80}, {440, 440});
    RunFrame();
    Expect(Rect(list), {0, 80}, {440, 440});

    Screen::SetResolution(800, 450);
    RunFrame();
    Expect(Rect(list), {200, 0}, {440, 440});
    Screen::SetResolution(450, 800);
    RunFrame();
    Expect(Rect(list), {0, 80}, {440, 440});
    places->ShiftTall("Missing", {0, 70}, {0, -140});  // nothing to move
    RunFrame();
    Expect(Rect(list), {0, 80}, {440, 440});
    engine::Object::DestroyImmediate(screen);
  }
}

// Pieces named by paths (nested, missing, with and without a wide size) on a
// copy of a template: the copy moves its own, the inactive source keeps its.
TEST_F(ShapeRectsTest, PathsFindTheCopysOwnPieces) {
  Screen::SetResolution(450, 800);
  GameObject* panel = GameObject::CreateUI("Panel");
  Box(panel->transform(), "row", {10, -20}, {300, 50});
  GameObject* group = GameObject::CreateUI("group", panel->transform());
  Box(group->transform(), "inner", {1, 2}, {40, 40});
  panel->AddComponent<ShapeRects>()->Add(
      std::vector<WideSpot>{{"row", {-200, -80}, {260, 50}}, {"group/inner", {5, 6}}, {"missing", {0, 0}}});
  GameObject* copy = engine::Object::Instantiate(panel);
  panel->SetActive(false);
  RunFrame();
  Expect(Child(copy, "row"), {10, -20}, {300, 50});

  Screen::SetResolution(800, 450);
  RunFrame();
  Expect(Child(copy, "row"), {-200, -80}, {260, 50});
  Expect(Child(copy, "group/inner"), {5, 6}, {40, 40});  // no wide size: its own kept
  Expect(Child(panel, "row"), {10, -20}, {300, 50});

  Screen::SetResolution(450, 800);
  RunFrame();
  Expect(Child(copy, "row"), {10, -20}, {300, 50});
  Expect(Child(copy, "group/inner"), {1, 2}, {40, 40});
}

// Pieces held by handles: a copy made before any layout moves its own pieces,
// and takes as their tall place where they stand when it first lays out.
TEST_F(ShapeRectsTest, HandlesOfACopyPointAtTheCopysPieces) {
  Screen::SetResolution(450, 800);
  GameObject* screen = GameObject::CreateUI("Screen");
  GameObject* card = Box(screen->transform(), "Card", {0, 330}, {660, 300});
  GameObject* wrap = GameObject::CreateUI("Wrap", screen->transform());
  GameObject* tab = Box(wrap->transform(), "Tab", {40, 60}, {190, 64});
  screen->SetActive(false);
  auto* places = screen->AddComponent<ShapeRects>();
  places->Add(card, {-330, 150}, {600, 280});
  places->Add(tab, {.at = {70, 80}, .scale = 2.0f});

  GameObject* copy = engine::Object::Instantiate(screen);
  Child(copy, "Wrap/Tab")->anchoredPosition = {45, 65};  // moved after the copy, before any layout
  copy->SetActive(true);
  Screen::SetResolution(800, 450);
  RunFrame();
  Expect(Child(copy, "Card"), {-330, 150}, {600, 280});
  Expect(Child(copy, "Wrap/Tab"), {70, 80}, {190, 64});
  EXPECT_FLOAT_EQ(Child(copy, "Wrap/Tab")->localScale.x, 2);
  Expect(Rect(card), {0, 330}, {660, 300});
  Expect(Rect(tab), {40, 60}, {190, 64});
  EXPECT_FLOAT_EQ(Rect(tab)->localScale.x, 1);

  Screen::SetResolution(450, 800);
  RunFrame();
  Expect(Child(copy, "Card"), {0, 330}, {660, 300});
  Expect(Child(copy, "Wrap/Tab"), {45, 65}, {190, 64});
  EXPECT_FLOAT_EQ(Child(copy, "Wrap/Tab")->localScale.x, 1);
}

// A stretched panel given a wide frame and spots: scaled up to fill the
// canvas's height, its pieces at their spots, `also` told of each turn.
TEST_F(ShapeRectsTest, PlaceWhenWideFramesThePanelAndMovesItsPieces) {
  Screen::SetResolution(800, 450);
  GameObject* canvas = Box(nullptr, "Canvas", {0, 0}, {2276, 1280});
  GameObject* panel = GameObject::CreateUI("Panel", canvas->transform());
  Rect(panel)->anchorMin = Vector2(0, 0);
  Rect(panel)->anchorMax = Vector2(1, 1);
  RectTransform* moved = Rect(Box(panel->transform(), "Moved", {0, -1200}, {300, 90}));
  RectTransform* kept = Rect(Box(panel->transform(), "Kept", {0, -300}, {100, 40}));
  int wideSeen = -1;
  panel->SetActive(false);
  PlaceWhenWide(panel, {{"Moved", {200, -600}, {320, 80}}, {"Missing", {1, 1}}}, 720,
                [&wideSeen](bool wide) { wideSeen = wide ? 1 : 0; });
  panel->SetActive(true);
  // A frame 720 high scaled up to the canvas's 1280.
  EXPECT_NEAR(Rect(panel)->localScale.x, 1280.0f / 720, 1e-4);
  EXPECT_NEAR(Rect(panel)->sizeDelta.y, 720, 1e-3);
  Expect(moved, {200, -600}, {320, 80});
  Expect(kept, {0, -300}, {100, 40});
  EXPECT_EQ(wideSeen, 1);

  Screen::SetResolution(450, 800);
  Rect(canvas)->sizeDelta = {720, 1280};
  RunFrame();
  EXPECT_FLOAT_EQ(Rect(panel)->localScale.x, 1);
  Expect(moved, {0, -1200}, {300, 90});
  EXPECT_EQ(wideSeen, 0);
}

}  // namespace
}  // namespace game
