// Laying a tall screen out for a wide window: a stack of rows in columns, a
// row of buttons that closes up.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CentredRow.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ChildStack.h"

namespace game {
namespace {

using namespace engine;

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

// A bar of buttons with some switched off (the mode's boosts it has not):
// the rest stand side by side in their order, a step apart, centred.
TEST_F(WideLayoutTest, ARowClosesUpOverThePiecesSwitchedOff) {
  RectTransform* bar = Box("Bar", nullptr, {720, 84});
  auto* row = bar->gameObject()->AddComponent<engine::CentredRow>();
  row->step = 100;
  std::vector<RectTransform*> buttons;
  for (const char* name : {"A", "B", "C", "D"}) {
    buttons.push_back(Box(name, bar, {90, 64}));
    row->pieces.emplace_back(buttons.back());
  }
  struct Case {
    std::vector<bool> on;
    std::vector<float> x;  // of those on, in order
  };
  for (const Case& c :
       {Case{{true, true, true, true}, {-150, -50, 50, 150}}, Case{{true, false, true, true}, {-100, 0, 100}},
        Case{{false, true, false, false}, {0}}, Case{{true, true, true, true}, {-150, -50, 50, 150}}}) {
    SCOPED_TRACE(::testing::PrintToString(c.on));
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->gameObject()->SetActive(c.on[i]);
    row->Arrange();
    std::vector<float> x;
    for (RectTransform* b : buttons)
      if (b->gameObject()->activeSelf()) x.push_back(b->anchoredPosition.x);
    EXPECT_EQ(x, c.x);
  }
  for (RectTransform* b : buttons) b->gameObject()->SetActive(false);
  row->Arrange();
  EXPECT_EQ(buttons[3]->anchoredPosition.x, 150) << "none on: each stays where it stood";
}

}  // namespace
}  // namespace game
