/*
 * Keeps one static Clock and answers Time's queries from it. Advance feeds each frame's duration
 * into two sets of values: scaled ones, clamped and multiplied by timeScale, and unscaled ones
 * that take the full duration. The loop sets inFixedStep around its fixed steps, which switches
 * what time() and deltaTime() return.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <string>

#include "engine/log/Debug.h"

namespace engine {

namespace detail {
Clock& GetClock() {
  static Clock clock;
  return clock;
}

void Clock::Advance(double realDelta) {
  // Negative and not-a-number durations count as 0, so the clock does not run backwards; the frame
  // is still counted.
  if (!(realDelta >= 0)) realDelta = 0;
  ++frameCount;
  unscaledDeltaTime = static_cast<float>(realDelta);
  // With the default maximum of 1/3 s and timeScale 0.5, a 2 s frame adds 2 to unscaledTime but
  // 0.1667 to time.
  double clamped = realDelta < maximumDeltaTime ? realDelta : maximumDeltaTime;
  deltaTime = static_cast<float>(clamped * timeScale);
  unscaledTime += realDelta;
  realtime += realDelta;
  time += clamped * timeScale;
  // Moves a fifth of the way to the new delta: from 0.02, a 0.07 s frame gives 0.03. The first
  // frame seeds the average instead of starting from 0.
  smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}
}  // namespace detail

using detail::GetClock;

float Time::time() {
  auto& c = GetClock();
  return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::deltaTime() {
  auto& c = GetClock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(GetClock().unscaledTime); }
float Time::unscaledDeltaTime() { return GetClock().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return GetClock().smoothDeltaTime; }
float Time::timeScale() { return GetClock().timeScale; }
void Time::set_timeScale(float scale) {
  if (!(scale >= 0.0f)) {
    Debug::LogError("Time scale must not be negative: " + std::to_string(scale));
    return;
  }
  GetClock().timeScale = scale > 100.0f ? 100.0f : scale;
}
float Time::fixedDeltaTime() { return GetClock().fixedDeltaTime; }
void Time::set_fixedDeltaTime(float seconds) {
  if (!(seconds >= 0.0001f)) seconds = 0.0001f;
  GetClock().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(GetClock().fixedTime); }
float Time::maximumDeltaTime() { return GetClock().maximumDeltaTime; }
void Time::set_maximumDeltaTime(float seconds) {
  // Zero, negative and not-a-number values are dropped without a log, and the old maximum stays.
  if (!(seconds > 0.0f)) return;
  GetClock().maximumDeltaTime = seconds;
}
float Time::realtimeSinceStartup() { return static_cast<float>(GetClock().realtime); }
float Time::timeSinceLevelLoad() {
  auto& c = GetClock();
  // Stays on the frame clock inside a fixed step, unlike time(); timeAsDouble() does the same.
  return static_cast<float>(c.time - c.levelLoadTime);
}
int Time::frameCount() { return GetClock().frameCount; }
bool Time::inFixedTimeStep() { return GetClock().inFixedStep; }
double Time::timeAsDouble() { return GetClock().time; }
double Time::unscaledTimeAsDouble() { return GetClock().unscaledTime; }
double Time::realtimeAsDouble() { return GetClock().realtime; }

}  // namespace engine
