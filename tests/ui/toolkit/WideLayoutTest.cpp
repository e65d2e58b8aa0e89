// Laying a tall screen out for a wide window: a stack of rows in columns.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ChildStack.h"

namespace game {
namespace {

class WideLayoutTest : public EngineTest {
 protected:
  static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
  static RectTransform* Box(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    RectTransform* r = Rect(go);
    r->anchorMin = r->anchorMax = Vector2(0.5f, 1);
    r->sizeDelta = size;
    return r;
  }
};

TEST_F(WideLayoutTest, StackSharesTheWidthInColumnsAndGoesBackToOne) {
  RectTransform* list = Box("List", nullptr, {410, 0});
  RectTransform* a = Box("A", list, {0, 100});
  RectTransform* b = Box("B", list, {0, 150});
  RectTransform* c = Box("C", list, {0, 80});
  auto* stack = list->gameObject()->AddComponent<ChildStack>();
  stack->spacing = 10;
  stack->padding = 5;
  stack->columns = 2;
  stack->Arrange();
  // Two of 200 a row; the second row starts under the taller of the first.
  EXPECT_EQ(a->anchoredPosition, Vector2(0, -5));
  EXPECT_EQ(b->anchoredPosition, Vector2(210, -5));
  EXPECT_EQ(c->anchoredPosition, Vector2(0, -165));
  EXPECT_EQ(a->sizeDelta, Vector2(200, 100));
  EXPECT_FLOAT_EQ(list->sizeDelta.y, 5 + 150 + 10 + 80 + 5);

  stack->columns = 1;
  stack->Arrange();
  EXPECT_EQ(b->anchoredPosition, Vector2(0, -115));
  EXPECT_EQ(b->anchorMax, Vector2(1, 1));
  EXPECT_EQ(b->sizeDelta, Vector2(0, 150));
  EXPECT_FLOAT_EQ(list->sizeDelta.y, 5 + 100 + 10 + 150 + 10 + 80 + 5);
}

TEST_F(WideLayoutTest, ATallPanelAboveABannerShrinksWholeWithItsTopKept) {
  engine::Screen::SetResolution(450, 800);
  RectTransform* dock = Box("Dock", nullptr, {720, 1270});
  GameObject* panel = GameObject::CreateUI("Panel", dock);
  RectTransform* low = Box("Low", panel->transform(), {200, 80});
  low->anchoredPosition = {0, -1200};
  auto* frame = panel->AddComponent<WideFrame>();
  frame->tallHeight = 1270;
  struct Case {
    float dockHeight, scale;
  };
  // The bare strip leaves it whole; a banner's 122 units scale it to fit.
  for (const Case c : {Case{1270, 1}, Case{1148, 1148.0f / 1270}, Case{1400, 1}}) {
    SCOPED_TRACE(c.dockHeight);
    dock->sizeDelta = {720, c.dockHeight};
    frame->LateUpdate();
    EXPECT_NEAR(Rect(panel)->localScale.y, c.scale, 1e-4);
    EXPECT_NEAR(Rect(panel)->sizeDelta.y * c.scale, c.dockHeight, 1e-2) << "as tall as its dock";
    EXPECT_NEAR(Rect(panel)->sizeDelta.y, c.scale < 1 ? 1270 : c.dockHeight, 1e-2) << "its layout's height kept";
  }
}

}  // namespace
}  // namespace game
