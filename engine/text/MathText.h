#pragma once
// Fixed log texts of maths values, always invariant: vectors with two
// decimals "(1.00, 2.00, 3.00)", colours "RGBA(1.000, 0.000, 0.000, 1.000)".
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct MathText {
  static std::string ToString(Vector2 v);
  static std::string ToString(Vector3 v);
  static std::string ToString(Vector4 v);
  static std::string ToString(Vector2Int v);
  static std::string ToString(Quaternion q);
  static std::string ToString(Color c);
};

}  // namespace engine
