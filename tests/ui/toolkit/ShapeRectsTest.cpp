#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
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
  static GameObject* Box(Transform* parent, const char* name, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Rect(go)->anchorMin = Rect(go)->anchorMax = Rect(go)->pivot = Vector2(0.5f, 0);
    Rect(go)->anchoredPosition = at;
    Rect(go)->sizeDelta = size;
    return go;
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
  ShapeRects::Place beside{{0, 1}, {0, 1}, {0, 1}, {20, -40}, {600, 280}, 0.5f};
  places->Add(card, beside);
  RunFrame();
  EXPECT_EQ(Rect(card)->anchorMin, Vector2(0, 1));
  EXPECT_EQ(Rect(card)->pivot, Vector2(0, 1));
  EXPECT_EQ(Rect(card)->anchoredPosition, Vector2(20, -40));
  EXPECT_EQ(Rect(card)->sizeDelta, Vector2(600, 280));
  EXPECT_FLOAT_EQ(Rect(card)->localScale.x, 0.5f);

  GameObject* late = Box(screen->transform(), "Late", {0, 100}, {300, 76});
  places->Add(late, {-330, 150}, {280, 76});
  RunFrame();
  EXPECT_EQ(Rect(late)->anchoredPosition, Vector2(-330, 150));
  EXPECT_EQ(Rect(late)->sizeDelta, Vector2(280, 76));
  EXPECT_EQ(Rect(late)->anchorMin, Vector2(0.5f, 0)) << "the same anchors as built";

  Screen::SetResolution(450, 800);
  RunFrame();
  RunFrame();
  EXPECT_EQ(Rect(card)->anchorMin, Vector2(0.5f, 0));
  EXPECT_EQ(Rect(card)->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(Rect(card)->anchoredPosition, Vector2(0, 330));
  EXPECT_EQ(Rect(card)->sizeDelta, Vector2(660, 300));
  EXPECT_FLOAT_EQ(Rect(card)->localScale.x, 1);
  EXPECT_EQ(Rect(late)->anchoredPosition, Vector2(0, 100));
  EXPECT_EQ(Rect(late)->sizeDelta, Vector2(300, 76));
  // Told at each turn and when the late rect laid the places out again, not at every frame.
  EXPECT_EQ(turns, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace game
