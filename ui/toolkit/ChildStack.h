#pragma once
// Lays the active children of a rectangle out top to bottom in sibling
// order, each at its own height, `spacing` apart, stretched to the width,
// and makes the rectangle as tall as the stack (a scroll view's content).
// Runs every frame, so a child added, moved or switched off takes its
// place at once.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class ChildStack : public engine::CopyableComponent<ChildStack, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChildStack"; }

  float spacing = 0;
  float padding = 0;  // above the first child and below the last
  // Children side by side, this many a row, sharing the width; a row is as
  // tall as its tallest child.
  int columns = 1;
  // A stack that would run past its parent's bottom edge (less this margin)
  // scales down to fit: a long batch of cards stays whole on screen.
  bool fitInParent = false;
  float parentMargin = 0;

  void LateUpdate() override;
  // The layout now, without waiting for the frame's end.
  void Arrange();
  // Sets the columns of a stack that is a scroll view's content, anchored at
  // the top of its view (its parent): at its next layout the row that stood
  // at the view's top starts the view again, or the last whole row's start
  // inside the new end does, so a change of shape leaves no row cut under
  // the view's top.
  void SetColumnsKeepingTop(int count);

 private:
  // The shown child that stood at the view's top, to scroll back to; -1: none.
  int keepAtTop_ = -1;
  void ScrollToLineOf(int shownIndex);
};

}  // namespace game
