// A stack of rows as a scroll view's content: a change of columns scrolls it
// to the start of the line holding the row that stood at the view's top, or
// to the last whole line's start inside the new end.
#include "ui/toolkit/ChildStack.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

class ChildStackTest : public engine::EngineTest {};

TEST_F(ChildStackTest, ANewColumnCountStartsTheViewOnTheTopRowsLine) {
  // A 300-unit view over ten rows 100 tall, 10 apart, 8 above the first.
  GameObject* view = GameObject::CreateUI("View");
  Rect(view)->sizeDelta = Vector2(400, 300);
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  RectTransform* rect = Rect(content);
  rect->anchorMin = Vector2(0, 1);
  rect->anchorMax = Vector2(1, 1);
  rect->pivot = Vector2(0.5f, 1);
  auto* stack = content->AddComponent<ChildStack>();
  stack->spacing = 10;
  stack->padding = 8;
  for (int i = 0; i < 10; ++i)
    Rect(GameObject::CreateUI("Row" + std::to_string(i), content->transform()))->sizeDelta = Vector2(0, 100);
  stack->Arrange();

  struct Case {
    const char* what;
    float scrolled;
    int columns;
    float expected;
  };
  const Case cases[] = {
      // Row 3 (338 to 438) stands at the top, row 2's foot scrolled past: two a line, its line 1 starts at 110.
      {"a row part scrolled past", 340, 2, 110},
      // At the end, row 7 at the top: its line 3 (330) lies past the two columns' end (256), line 2 is the last inside.
      {"the end", 806, 2, 220},
      // Back to one a line from line 2's start: its first row, row 4, starts the view.
      {"back to one column", 220, 1, 440},
      {"at the top", 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stack->columns = c.columns == 2 ? 1 : 2;
    stack->Arrange();
    rect->anchoredPosition = Vector2(0, c.scrolled);
    stack->SetColumnsKeepingTop(c.columns);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, c.scrolled) << "nothing moves before the layout";
    stack->LateUpdate();
    EXPECT_EQ(stack->columns, c.columns);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, c.expected);
  }
}

}  // namespace
}  // namespace game
