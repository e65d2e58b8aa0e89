#pragma once
// A plain colour record of four floats, normally 0 to 1.
#include "engine/math/Color.h"

namespace game {

struct GameColor {
  float r = 0, g = 0, b = 0, a = 1;
  GameColor() = default;
  GameColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Red, green and blue times the factor, alpha kept; not clamped.
  GameColor Multiply(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  engine::Color ToColor() const { return {r, g, b, a}; }
};

}  // namespace game
