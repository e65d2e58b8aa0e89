#pragma once
// A tint asset of the stage: a colour and how long a fade to it lasts.
// Shared by reference, so every holder sees a change to it.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Object.h"

namespace game {

class KezColor : public engine::Object {
 public:
  KezColor() = default;
  KezColor(float r_, float g_, float b_, float a_, float time_ = 0) : r(r_), g(g_), b(b_), a(a_), time(time_) {}
  std::string TypeName() const override { return "KezColor"; }

  float r = 1, g = 1, b = 1, a = 1;
  float time = 0;  // seconds of the fade; 0 applies at once

  engine::Color color() const { return engine::Color(r, g, b, a); }
};

}  // namespace game
