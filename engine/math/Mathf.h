/*
 * Gathers stateless float and integer helpers, with conversions from floating point to integers
 * that are defined for every input. Clamp underlies Clamp01, the clamped interpolations and
 * Repeat, and the integer rounding calls all end in TruncToInt, so they saturate alike.
 */
#pragma once
// Single-precision maths helpers with the platform's rounding rules.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
  static constexpr float PI = 3.1415927f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;

  // NaN fails both comparisons and passes through unchanged.
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends return 0 instead of dividing by zero. Reversed ends work as well: from 20 to 10,
  // the value 15 gives 0.5.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float Abs(float v) { return std::fabs(v); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  // When either argument is NaN the comparison is false and b is returned; Max does the same.
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float a, float b) { return std::pow(a, b); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  // Zero counts as positive, so the result is never 0.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  // floor makes negative input wrap upward: Repeat(-1, 3) is 2. The clamp catches rounding just
  // outside the range.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of the double-length cycle back: PingPong(5, 3) gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000. The Epsilon term keeps
    // it above zero, so that two zeros pass the strict comparison.
    return std::fabs(b - a) < Max(1e-06f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static bool IsNaN(float v) { return std::isnan(v); }
  static bool IsInfinity(float v) { return std::isinf(v); }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself ends the motion exactly there, with no jitter around it. A
    // negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  // Float to int as the platform casts: truncation toward zero. NaN reads as 0
  // and values past the int range clamp, so no cast is ever undefined.
  static int32_t TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
  }
  static int64_t TruncToLong(double v) {
    if (std::isnan(v)) return 0;
    // The literal is 2^63, because the largest int64_t has no exact double; anything below it
    // casts without overflow.
    if (v >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
  }
  // Round half to even, as the platform's rounding calls do.
  static float Round(float v) { return std::nearbyint(v); }
  // 2.5 gives 2 and 3.5 gives 4. Widening to double is exact and matches TruncToInt's parameter.
  static int RoundToInt(float v) { return TruncToInt(std::nearbyint(static_cast<double>(v))); }
  static int FloorToInt(float v) { return TruncToInt(std::floor(static_cast<double>(v))); }
  static int CeilToInt(float v) { return TruncToInt(std::ceil(static_cast<double>(v))); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
};

}  // namespace engine
