#include "app/RoutePatience.h"

namespace app {

RoutePatience::RoutePatience(double virtualPatience, double realPatience)
    : virtualPatience_(virtualPatience), realPatience_(realPatience) {}

void RoutePatience::Count(const Frame& frame) {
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
  return overall_ > kOverallTimes * virtualPatience_ && overallReal_ > kOverallTimes * realPatience_;
}

}  // namespace app
