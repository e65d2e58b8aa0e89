/*
 * Adds each frame's seconds to two pairs of totals, one cleared whenever the frame's state changes
 * and one kept for the whole step; the step runs out when both clocks of either pair pass their
 * limits.
 */
#include "app/RoutePatience.h"

#include <chrono>
#include <utility>

namespace app {

namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// realClock_ has to stay declared before lastReal_, whose initialiser calls it.
RoutePatience::RoutePatience(double virtualPatience, double realPatience, std::function<double()> realClock)
    : virtualPatience_(virtualPatience),
      realPatience_(realPatience),
      realClock_(realClock ? std::move(realClock) : SteadySeconds),
      lastReal_(realClock_()) {}

void RoutePatience::Count(Frame& frame) {
  // Read ahead of the early returns, so a play's real seconds are dropped, not charged to the
  // frame after it.
  const double now = realClock_();
  frame.realSeconds = now - lastReal_;
  lastReal_ = now;
  if (!seen_ || frame.state != state_) {
    // The game moved on: what it did before (a load, a dialogue, a song) was no hang.
    seen_ = true;
    state_ = frame.state;
    waited_ = waitedReal_ = 0;
    return;
  }
  if (frame.playing) return;
  overall_ += frame.virtualSeconds;
  overallReal_ += frame.realSeconds;
  waitedReal_ += frame.realSeconds;
  if (!frame.workInFlight) waited_ += frame.virtualSeconds;
}

bool RoutePatience::RunOut() const {
  if (waited_ > virtualPatience_ && waitedReal_ > realPatience_) return true;
  // Patiences of 30 virtual and 60 real seconds need over 300 and over 600 here.
  return overall_ > kOverallTimes * virtualPatience_ && overallReal_ > kOverallTimes * realPatience_;
}

}  // namespace app
