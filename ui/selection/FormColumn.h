#pragma once
// Stacks the live children of its object from the top, each at its own
// height, and makes the object as tall as the stack, so a scroll view over
// it reaches the last field; rows not wholly inside the view are hidden.
// The builder's form grows and shrinks with the record it shows.
#include <string>

#include "engine/objects/Behaviour.h"

namespace game {

class FormColumn : public engine::CopyableComponent<FormColumn, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "FormColumn"; }
  float spacing = 8;
  float padding = 12;

  void LateUpdate() override { Arrange(); }
  void Arrange();
};

}  // namespace game
