/*
 * Maps a progress value to an eased one and converts eases to and from text. Evaluate cleans its
 * input and hands over to Eval, which picks the formula in double precision; the bounce, elastic
 * and flash families share helpers. Results are not clamped, so back and elastic curves can leave
 * the range 0 to 1. Parse and Name both rely on the name table being in the order of the Ease
 * values.
 */
#include "engine/tweens/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas that meet at 1, where the ball hits. Since k is d squared, the first reaches 1 at
// t = 1/d; later ones dip to 0.75, 0.9375 and 0.984375. For t = 0.5 the second applies: t becomes
// -0.04545 and the result is 0.015625 + 0.75 = 0.765625.
double OutBounce(double t) {
  constexpr double k = 7.5625, d = 2.75;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return k * t * t + 0.984375;
}

double InBounce(double t) { return 1 - OutBounce(1 - t); }

// Elastic: an exponentially decaying sine. With amplitude a >= 1 the phase
// shift s makes the curve start exactly at 0.
struct ElasticShape {
  double a, p, s;
};

// Amplitudes below 1 are raised to 1, because asin(1 / a) has no value for them; p / 4 is what the
// other branch gives at 1. With amplitude 2 and period 0.3, s is 0.025, and 2 * sin(-s * 2 * pi /
// p) is -1, which the out curve's + 1 brings to 0.
ElasticShape Elastic(double amplitude, double period, double defaultPeriod) {
  // A zero, negative or not-a-number period selects the default of the calling ease.
  double p = period > 0 ? period : defaultPeriod;
  double a = amplitude;
  double s;
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / (2 * kPi) * std::asin(1 / a);
  }
  return {a, p, s};
}

double InQuad(double t) { return t * t; }
double OutQuad(double t) { return 1 - (1 - t) * (1 - t); }
double InOutQuad(double t) { return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2; }

// A triangle wave between 0 and 1 with n half-waves, run on a warped clock.
double FlashWave(double u, double overshoot) {
  // The count is cut to a whole number from 1 to 1e6, and infinity counts as 1.
  double n = std::isfinite(overshoot) ? std::max(1.0, std::floor(std::min(overshoot, 1e6))) : 1.0;
  double s = u * n;
  // The end is handled apart: an odd count finishes at 1, an even one back at 0.
  if (s >= n) return std::fmod(n, 2.0) == 1.0 ? 1.0 : 0.0;
  double k = std::floor(s);
  double f = s - k;
  // Odd half-waves run downwards. With n = 4 and u = 0.3, s is 1.2, k is 1, f is 0.2 and the
  // result 0.8.
  return std::fmod(k, 2.0) == 0.0 ? f : 1 - f;
}

double Eval(Ease ease, double t, double overshoot, double period) {
  // Not-a-number means no overshoot was given. The one parameter serves as back overshoot, elastic
  // amplitude or flash count depending on the ease, so each use has its own default.
  const bool given = !std::isnan(overshoot);
  const double o = given ? overshoot : 1.70158;
  const double amplitude = given ? overshoot : 1.0;
  const double flashes = given ? overshoot : 1.0;
  switch (ease) {
    // Easing::kDefault must be a concrete ease; Unset there would recurse without end.
    case Ease::Unset: return Eval(Easing::kDefault, t, overshoot, period);
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return OutQuad(t);
    case Ease::InOutQuad: return InOutQuad(t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart: return std::pow(t, 4);
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart: return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint: return std::pow(t, 5);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    // The power is still 2^-10, about 0.001, at t = 0, so the ends of the exponential eases are
    // set exactly.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : 1 - std::pow(2, -20 * t + 10) / 2;
    // The circular eases need t within 0 to 1, or a square root would get a negative argument;
    // Evaluate's clamp ensures it.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InElastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      auto e = Elastic(amplitude, period, 0.3);
      double u = t - 1;
      return -(e.a * std::pow(2, 10 * u) * std::sin((u - e.s) * 2 * kPi / e.p));
    }
    case Ease::OutElastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      auto e = Elastic(amplitude, period, 0.3);
      return e.a * std::pow(2, -10 * t) * std::sin((t - e.s) * 2 * kPi / e.p) + 1;
    }
    case Ease::InOutElastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      auto e = Elastic(amplitude, period, 0.45);
      // u runs from -1 to 1, growing the wave in the first half and fading it in the second. At u
      // = 0 the wave is -1 / a, so both formulas give 0.5 and the halves join.
      double u = 2 * t - 1;
      double wave = std::sin((u - e.s) * 2 * kPi / e.p);
      if (u < 0) return -0.5 * e.a * std::pow(2, 10 * u) * wave;
      return 0.5 * e.a * std::pow(2, -10 * u) * wave + 1;
    }
    // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((o + 1) * t - o);
    case Ease::OutBack: {
      double u = t - 1;
      return u * u * ((o + 1) * u + o) + 1;
    }
    // Both halves give 0.5 at t = 0.5 whatever the overshoot, because s cancels out there.
    case Ease::InOutBack: {
      double s = o * 1.525;
      double u = 2 * t;
      if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5 * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5 ? InBounce(2 * t) / 2 : OutBounce(2 * t - 1) / 2 + 0.5;
    case Ease::Flash: return FlashWave(t, flashes);
    case Ease::InFlash: return FlashWave(InQuad(t), flashes);
    case Ease::OutFlash: return FlashWave(OutQuad(t), flashes);
    case Ease::InOutFlash: return FlashWave(InOutQuad(t), flashes);
  }
  // Reached by a value outside the enumerators, which is treated as linear.
  return t;
}

// Indexed by the numeric value of Ease, so the order must match the enum. A new ease needs a
// larger size and a name; an entry without one would be a null pointer that Parse compares
// against.
constexpr std::array<const char*, 36> kEaseNames = {
    "Unset",      "Linear",       "InSine",     "OutSine",    "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",     "InOutCubic", "InQuart",    "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
    "OutElastic", "InOutElastic", "InBack",     "OutBack",    "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
    "Flash",      "InFlash",      "OutFlash",   "InOutFlash",
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool SameText(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (ignoreCase) {
      // The cast matters because std::tolower is undefined for negative char values.
      x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
      y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
    }
    if (x != y) return false;
  }
  return true;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
  // Not-a-number is caught first because std::clamp would let it through.
  double x = std::isnan(t) ? 0.0 : std::clamp(static_cast<double>(t), 0.0, 1.0);
  return static_cast<float>(Eval(ease, x, overshoot, period));
}

Ease Easing::Parse(std::string_view text, bool ignoreCase) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return Ease::Linear;

  std::string_view digits = text;
  bool negative = false;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  // Nine digits fit in an int, so stoi cannot overflow or throw. Longer numbers fall through to
  // the name search, match nothing and give Linear.
  if (!digits.empty() && digits.size() <= 9 && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    int n = std::stoi(std::string(digits));
    // "3" and "+3" give OutSine and "-0" gives Unset, while "-1" and "36" fall back to Linear.
    if ((negative && n != 0) || n >= static_cast<int>(kEaseNames.size())) return Ease::Linear;
    return static_cast<Ease>(n);
  }
  for (size_t i = 0; i < kEaseNames.size(); ++i) {
    if (SameText(text, kEaseNames[i], ignoreCase)) return static_cast<Ease>(i);
  }
  return Ease::Linear;
}

const char* Easing::Name(Ease ease) {
  // A negative value turns into a huge size_t, so the single upper bound rejects it as well.
  auto i = static_cast<size_t>(ease);
  return i < kEaseNames.size() ? kEaseNames[i] : "";
}

}  // namespace engine
