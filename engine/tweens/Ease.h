#pragma once
// Easing curves: map the elapsed fraction of a tween (0..1) to the fraction of
// the change applied. The numbers are stable: charts and stage data name
// curves by number as well as by name.
#include <limits>
#include <string_view>

namespace engine {

enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

struct Easing {
  // The curve used wherever none is chosen (and for Unset).
  static constexpr Ease kDefault = Ease::OutQuad;
  // The overshoot argument. Back: how far the curve overshoots (default
  // kBackOvershoot). Elastic: amplitude (default 1; values below 1 count as 1).
  // Flash: number of flashes (whole part, default and minimum 1; an even count
  // ends on the start value, an odd one on the end value). NaN = the default.
  static constexpr float kDefaultOvershoot = std::numeric_limits<float>::quiet_NaN();
  static constexpr float kBackOvershoot = 1.70158f;
  // Elastic period as a fraction of the duration; 0 picks the curve's own
  // (0.3 for In/Out, 0.45 for InOut).
  static constexpr float kDefaultPeriod = 0.0f;

  // t is clamped to [0, 1]. Every curve gives 0 at 0; all but an even Flash
  // give 1 at 1.
  static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);

  // Blanks around the text are ignored. A whole number (optionally signed) is
  // taken as the curve's number; missing, empty, unknown names and numbers
  // outside the list give Linear.
  static Ease Parse(std::string_view text, bool ignoreCase = true);
  // The curve's name as in the list ("OutQuad"); "" for a number outside it.
  static const char* Name(Ease ease);
};

}  // namespace engine
