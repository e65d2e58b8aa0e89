// Matrix decomposition and colour effects of the atlas animation player.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/log/DebugLogger.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/text/Format.h"
#include "engine/text/MathText.h"

namespace game {

using namespace engine;

namespace {

// Sums in the order x, y, z, w, all in 32-bit floats.
float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float Length(const Vector4& a) { return std::sqrt(Dot(a, a)); }
Vector4 Scaled(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
Vector4 Divided(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
Vector4 Minus(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kRadToDeg = 57.29578f;

bool Invalid(float v) { return std::isnan(v) || std::isinf(v); }

}  // namespace

// Splits a matrix into position, rotation and scaling by making its first three rows perpendicular
// one after another; the length left in each row is its scale. Rows (2,0,0), (0,3,0) and (0,0,1)
// give a scaling of 2, 3, 1. A row of length zero divides into NaN, which is let through here and
// replaced by the checks at the end.
decomposedMat MainAnimation::ComputeDecomposedMat(const Matrix3& M, const std::string& name) const {
  const Vector4 r0(M.m00, M.m01, M.m02, M.m03);
  const Vector4 r1(M.m10, M.m11, M.m12, M.m13);
  const Vector4 r2(M.m20, M.m21, M.m22, M.m23);
  float sx = Length(r0);
  const Vector4 u0 = Divided(r0, sx);
  // Removes the part of the second row that lies along the first, so shear is lost: rows (1,0,0)
  // and (1,2,0) leave (0,2,0) and a scale of 2.
  const Vector4 t1 = Minus(r1, Scaled(u0, Dot(r1, u0)));
  const float sy = Length(t1);
  const Vector4 u1 = Divided(t1, sy);
  const Vector4 t2 = Minus(Minus(r2, Scaled(u0, Dot(r2, u0))), Scaled(u1, Dot(r2, u1)));
  const float sz = Length(t2);
  const Vector4 u2 = Divided(t2, sz);
  Matrix3 q;
  q.m00 = u0.x, q.m01 = u0.y, q.m02 = u0.z, q.m03 = u0.w;
  q.m10 = u1.x, q.m11 = u1.y, q.m12 = u1.z, q.m13 = u1.w;
  q.m20 = u2.x, q.m21 = u2.y, q.m22 = u2.z, q.m23 = u2.w;
  Vector3 rotation = ConvertToEulerAngles(q);
  if (rotation.z > kHalfPi) {
    DebugLogger::LogInfo("Rotation Z > 90:  -- " + name + " -- " + Format("{0}", rotation.z * kRadToDeg));
    rotation.z = kPi - rotation.z;
    sx = -sx;
  }
  // The translation is in the fourth row, not in the fourth column.
  decomposedMat out{Vector3(M.m30, M.m31, M.m32), rotation, Vector3(sx, sy, sz)};
  ValidateVector(out.Position, "position", name, 0);
  // Scaling falls back to 1, because 0 would make the sprite vanish; position and rotation fall
  // back to 0.
  ValidateVector(out.Scaling, "scale", name, 1);
  ValidateVector(out.Rotation, "rotation", name, 0);
  return out;
}

// Returns radians and expects rows of unit length. A turn of 30 degrees in the plane has m00 =
// 0.866 and m01 = 0.5, which gives z = 0.524 and zero for x and y.
Vector3 MainAnimation::ConvertToEulerAngles(const Matrix3& q) {
  const float y = -std::asin(q.m02);
  if (std::isnan(std::acos(y))) return Vector3(std::atan2(q.m10, q.m11), y, 0);
  return Vector3(std::atan2(q.m12, q.m22), y, std::atan2(q.m01, q.m00));
}

// Replaces only the components that are NaN or infinite and keeps the others. Each bad one logs
// its own line, so a second line shows the first already replaced.
void MainAnimation::ValidateVector(Vector3& v, const std::string& label, const std::string& name, float value) const {
  for (float* c : {&v.x, &v.y, &v.z}) {
    if (!Invalid(*c)) continue;
    DebugLogger::LogError(Format("Invalid {0} detected: {1} name: {2}", label, MathText::ToString(v), name));
    *c = value;
  }
}

ColorTransform MainAnimation::AlphaToAdvanced(const Colour& c) const {
  return {{1, 1, 1, shortKeys ? c.AM : c.alphaMultiplier}, {0, 0, 0, 0}};
}

// Multipliers are used as they are, while offsets are stored in steps of 1/255: an offset of 51
// becomes 0.2.
ColorTransform MainAnimation::Advanced(const Colour& c) const {
  if (shortKeys)
    return {{c.RM, c.GM, c.BM, c.AM},
            {static_cast<float>(c.RO) / 255, static_cast<float>(c.GO) / 255, static_cast<float>(c.BO) / 255,
             static_cast<float>(c.AO) / 255}};
  return {{c.RedMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier},
          {static_cast<float>(c.redOffset) / 255, static_cast<float>(c.greenOffset) / 255,
           static_cast<float>(c.blueOffset) / 255, static_cast<float>(c.AlphaOffset) / 255}};
}

// Mixes towards the tint colour and leaves alpha alone: a multiplier of 0 changes nothing and 1
// gives the flat tint. #FF8000 at 0.5 gives multipliers of 0.5 and offsets of 0.5, 0.251 and 0.
ColorTransform MainAnimation::TintToAdvanced(const Colour& c) const {
  const std::string& text = shortKeys ? c.TC : c.tintColor;
  const float t = shortKeys ? c.TM : c.tintMultiplier;
  // Two hexadecimal digits each at characters 2-3, 4-5 and 6-7, blanks
  // around them allowed; the first character is not looked at.
  auto channel = [&](size_t at) {
    // The last pair starts at position 5, so shorter texts cannot hold three full channels.
    if (text.size() < 7) Fail(AnimationFileName(), "tint colour \"" + text + "\" is shorter than 7 characters");
    std::string digits = text.substr(at, 2);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.erase(0, 1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.pop_back();
    // Checked before the conversion because stoi would accept a sign or stop quietly at a bad
    // second character.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                       [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; }))
      Fail(AnimationFileName(), "tint colour \"" + text + "\" is not a hexadecimal colour");
    return static_cast<float>(std::stoi(digits, nullptr, 16));
  };
  const float r = channel(1), g = channel(3), b = channel(5);
  return {{1 - t, 1 - t, 1 - t, 1}, {r * t / 255, g * t / 255, b * t / 255, 0}};
}

// Negative values darken by scaling alone: -0.4 gives a multiplier of 0.6. Positive ones mix
// towards white: 0.4 gives 0.6 plus an offset of 0.4, so black becomes 0.4 and white stays 1.
ColorTransform MainAnimation::BrightnessToAdvanced(const Colour& c) const {
  const float b = shortKeys ? c.BRT : c.brightness;
  if (b < 0) return {{1 + b, 1 + b, 1 + b, 1}, {0, 0, 0, 0}};
  return {{1 - b, 1 - b, 1 - b, 1}, {b, b, b, 0}};
}

// Applies the own effect first and the enclosing one to its result, so the arguments cannot be
// swapped. Own 0.5 with offset 0.2 inside 0.5 with offset 0.1 gives a multiplier of 0.25 and an
// offset of 0.5 * 0.2 + 0.1 = 0.2.
ColorTransform MainAnimation::BlendColor(const ColorTransform& own, const ColorTransform& enclosing) {
  const Color& em = enclosing.colorMultiplier;
  const Color& eo = enclosing.colorOffset;
  const Color& om = own.colorMultiplier;
  const Color& oo = own.colorOffset;
  return {{em.r * om.r, em.g * om.g, em.b * om.b, em.a * om.a},
          {em.r * oo.r + eo.r, em.g * oo.g + eo.g, em.b * oo.b + eo.b, em.a * oo.a + eo.a}};
}

// Mode names must match exactly in the key set in use. An unknown mode yields a default transform
// and no error, whereas a malformed tint text fails the load.
ColorTransform MainAnimation::Convert(const Colour& c) const {
  const std::string& mode = ColourMode(c);
  if (mode == (shortKeys ? "CA" : "Alpha")) return AlphaToAdvanced(c);
  if (mode == (shortKeys ? "AD" : "Advanced")) return Advanced(c);
  if (mode == (shortKeys ? "T" : "Tint")) return TintToAdvanced(c);
  if (mode == (shortKeys ? "CBRT" : "Brightness")) return BrightnessToAdvanced(c);
  return ColorTransform{};
}

}  // namespace game
