/*
 * Writes maths values as fixed layouts by passing their components to FormatWith with the
 * invariant culture, so the current culture has no influence on the text.
 */
#include "engine/text/MathText.h"

#include "engine/text/Format.h"

namespace engine {

std::string MathText::ToString(Vector2 v) { return FormatWith(Culture::Invariant, "({0:F2}, {1:F2})", v.x, v.y); }
std::string MathText::ToString(Vector3 v) {
  return FormatWith(Culture::Invariant, "({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}
std::string MathText::ToString(Vector4 v) {
  return FormatWith(Culture::Invariant, "({0:F2}, {1:F2}, {2:F2}, {3:F2})", v.x, v.y, v.z, v.w);
}
std::string MathText::ToString(Vector2Int v) { return FormatWith(Culture::Invariant, "({0}, {1})", v.x, v.y); }
// Five decimals are kept here, so a component of 0.70710678 appears as 0.70711.
std::string MathText::ToString(Quaternion q) {
  return FormatWith(Culture::Invariant, "({0:F5}, {1:F5}, {2:F5}, {3:F5})", q.x, q.y, q.z, q.w);
}
std::string MathText::ToString(Color c) {
  return FormatWith(Culture::Invariant, "RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a);
}

}  // namespace engine
